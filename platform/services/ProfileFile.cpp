#include "ProfileFile.h"

#include "Catalogue.h"

#include "ProfileText.h"
#include "WholeFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A profile holds a few lines; anything far larger is not one.
constexpr std::size_t kMaxProfileBytes = 64 * 1024;

// Reads the whole file if it is a regular one; never blocks on a pipe.
bool ReadRegularFile(const std::string& path, std::string& text, std::string& problem)
{
    problem.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
    {
        if (errno != ENOENT)
            problem = std::strerror(errno);
        return false;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(fd);
        problem = text::Tr("not a regular file");
        return false;
    }
    if (static_cast<std::size_t>(info.st_size) > kMaxProfileBytes)
    {
        ::close(fd);
        problem = text::Tr("too large for a profile");
        return false;
    }
    text.clear();
    char buffer[4096];
    for (;;)
    {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            problem = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (got == 0 || text.size() + static_cast<std::size_t>(got) > kMaxProfileBytes)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // An editor's byte-order mark is no part of the first line.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    return true;
}

bool MakeFolders(const std::string& folder)
{
    if (folder.empty())
        return true;
    struct stat info{};
    if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    const auto slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash)))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

bool ReadProfileValue(const std::string& path, const std::string& section, const std::string& entry,
                      std::string& value, std::string& problem)
{
    std::string text;
    if (!ReadRegularFile(path, text, problem))
        return false;
    return ProfileTextValue(text, section, entry, value);
}

bool WriteProfileValue(const std::string& path, const std::string& section, const std::string& entry,
                       const std::string& value, std::string& problem)
{
    problem.clear();
    struct stat info{};
    const bool exists = ::lstat(path.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
    {
        problem = S_ISDIR(info.st_mode) ? text::Tr("a folder is in its place") : text::Tr("not a regular file; left as it is");
        return false;
    }
    if (exists && S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR))
    {
        // Made read-only by its owner: kept as they want it.
        problem = text::Tr("read-only; left as it is");
        return false;
    }
    // What was there, if it could be read as a profile, with the entry set.
    std::string text, unreadable;
    if (!ReadRegularFile(path, text, unreadable) && !unreadable.empty())
    {
        // A profile is there that cannot be read (too large, no permission):
        // written with this entry alone, the rest of it would be lost.
        struct stat target{};
        if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode))
        {
            problem = text::Fill(text::Tr("{problem}; left as it is"), {{"problem", unreadable}});
            return false;
        }
    }
    const std::string out = ProfileTextWithValue(text, section, entry, value);

    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    if (!MakeFolders(folder))
    {
        problem = text::Fill(text::Tr("cannot make the folder {folder}"), {{"folder", folder}});
        return false;
    }
    // Written whole beside it: a link in its place is replaced, never
    // written through, and the new profile keeps the permissions of the
    // file it named (its text is in the new profile, and no more readable
    // than it was there).
    return AfxWriteWholeFile(path, out, problem);
}

std::string UserHomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && account->pw_dir[0] == '/')
        return account->pw_dir;
    return {};
}
