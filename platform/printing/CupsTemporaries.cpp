#include "CupsTemporaries.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

// libcups names its temporary files after the process: the process ID as
// five or more hexadecimal digits, then eight more; in TMPDIR when that can
// be written, else in /tmp.
bool IsOurs(const char* name, const std::string& pidPrefix)
{
    if (std::strncmp(name, pidPrefix.c_str(), pidPrefix.size()) != 0 || std::strlen(name) != pidPrefix.size() + 8)
        return false;
    for (const char* c = name + pidPrefix.size(); *c; ++c)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f')))
            return false;
    return true;
}

void RemoveCupsTemporaries()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp && *tmp && ::access(tmp, W_OK) == 0 ? tmp : "/tmp";
    char pidPrefix[32];
    std::snprintf(pidPrefix, sizeof pidPrefix, "%05x", static_cast<unsigned>(::getpid()));
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
    {
        if (!IsOurs(entry->d_name, pidPrefix))
            continue;
        const std::string file = folder + "/" + entry->d_name;
        struct stat info{};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::unlink(file.c_str());
    }
    ::closedir(dir);
}

}  // namespace

void RemoveCupsTemporariesAtExit()
{
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(RemoveCupsTemporaries); });
}
