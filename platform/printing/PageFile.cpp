/*
 * Checks the chosen path before writing: an empty name, a folder, a pipe or a device is refused
 * with a message. The PDF is written to the file that a link resolves to.
 */
#include "PageFile.h"

#include "Catalogue.h"

#include "WholeFile.h"

#include <sys/stat.h>

#include <cstdlib>

bool WritePageFile(const std::string& chosen, const std::string& pdf, std::string& problem)
{
    problem.clear();
    if (chosen.empty())
    {
        problem = text::Tr("No file name was given.");
        return false;
    }
    std::string path = chosen;
    // realpath fails for a file that does not exist yet, and the path is then used as chosen.
    if (char* real = ::realpath(chosen.c_str(), nullptr))
    {
        path = real;
        std::free(real);
    }
    struct stat info{};
    // A missing file fails stat and passes on to be made.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    {
        problem = S_ISDIR(info.st_mode) ? text::Tr("It is a folder, not a file.") : text::Tr("It is not a regular file.");
        return false;
    }
    return AfxWriteWholeFile(path, pdf, problem);
}
