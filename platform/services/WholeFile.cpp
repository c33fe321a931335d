#include "WholeFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
        {
            if (put == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// A temporary file of a write that never finished (its process killed) is
// older than any write takes; one of a write running now is not.
constexpr int kStaleTemporarySeconds = 60;

void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string file = folder + "/" + name;
        struct stat info{};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime > kStaleTemporarySeconds)
            ::unlink(file.c_str());
    }
    ::closedir(dir);
}

}  // namespace

bool AfxWriteWholeFile(const std::string& path, const std::string& bytes, std::string& problem)
{
    problem.clear();
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string prefix = "." + path.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
    RemoveStaleTemporaries(folder, prefix);
    std::string temporary = folder + (folder == "/" ? "" : "/") + prefix + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
    {
        problem = std::strerror(errno);
        return false;
    }
    struct stat before{};
    mode_t mode = 0;
    if (::stat(path.c_str(), &before) == 0 && S_ISREG(before.st_mode))
        mode = before.st_mode & 0777;
    else
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && done)
        done = false, error = errno;
    if (done && ::rename(temporary.c_str(), path.c_str()) != 0)
        done = false, error = errno;
    if (!done)
    {
        problem = std::strerror(error);
        ::unlink(temporary.c_str());
    }
    return done;
}
