#include "WholeFile.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

// A writer holds a lock on its temporary file from the moment it has one
// until it is renamed or removed. One nobody holds a lock on is a stray: its
// write was killed (by SIGKILL, or a crash) and never comes back for it.
void RemoveStrays(const std::string& folder, const std::string& prefix)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string file = folder + "/" + name;
        const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat info{};
        // Removed under the lock: a writer that made the file a moment ago
        // and waits for the lock finds it gone, and starts again.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(file.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

struct Place
{
    std::string folder;
    std::string prefix;  // of its temporary files: ".NAME."
};

Place PlaceOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return {slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash),
            "." + path.substr(slash == std::string::npos ? 0 : slash + 1) + "."};
}

// A temporary file beside the target, locked: -1 with errno when none can be made.
int LockedTemporary(const Place& place, std::string& temporary)
{
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt)
    {
        temporary = place.folder + (place.folder == "/" ? "" : "/") + place.prefix + "XXXXXX";
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat info{};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0)
            return fd;
        // Taken for a stray between its making and its lock: another.
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace

void AfxRemoveStrayTemporaries(const std::string& path)
{
    const Place place = PlaceOf(path);
    RemoveStrays(place.folder, place.prefix);
}

bool AfxWriteWholeFile(const std::string& path, const std::string& bytes, std::string& problem)
{
    problem.clear();
    const Place place = PlaceOf(path);
    RemoveStrays(place.folder, place.prefix);
    std::string temporary;
    const int fd = LockedTemporary(place, temporary);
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
    // The lock stays with a second descriptor until the file has taken its
    // place or gone; the first is closed for what its close may report.
    const int held = ::dup(fd);
    if (::close(fd) != 0 && done)
        done = false, error = errno;
    if (done && ::rename(temporary.c_str(), path.c_str()) != 0)
        done = false, error = errno;
    if (!done)
    {
        problem = std::strerror(error);
        ::unlink(temporary.c_str());
    }
    if (held >= 0)
        ::close(held);
    return done;
}
