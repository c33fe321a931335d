/*
 * Checks and names files for the document. The display name is the path's last component, and the
 * read check and the emptying write each open the file once and close it. Failures become message
 * text, from the error number or the catalogue.
 */
#include "PathNames.h"

#include "Catalogue.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CString AfxDisplayFileName(const char* path)
{
    if (!path)
        return CString();
    std::string p(path);
    // Trailing slashes are stripped first, so "/a/b/" shows as "b"; a path without a slash is
    // returned whole.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const std::size_t slash = p.find_last_of('/');
    return CString(slash == std::string::npos ? p : p.substr(slash + 1));
}

bool AfxCheckReadable(const char* path, CString& error)
{
    if (!path || !*path)
    {
        error = text::Tr("No file name was given.");
        return false;
    }
    // O_NONBLOCK: a named pipe or device must not stall the program here.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        error = std::strerror(errno);
        return false;
    }
    struct stat info{};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!regular)
    {
        // When fstat itself failed, info stays zeroed, so the message falls to the regular-file
        // one.
        error = S_ISDIR(info.st_mode) ? text::Tr("It is a folder, not a file.") : text::Tr("It is not a regular file.");
        return false;
    }
    return true;
}

bool AfxWriteEmptyFile(const char* path, CString& error)
{
    if (!path || !*path)
    {
        error = text::Tr("No file name was given.");
        return false;
    }
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        error = std::strerror(errno);
        return false;
    }
    if (::close(fd) != 0)
    {
        error = std::strerror(errno);
        return false;
    }
    return true;
}
