#include "CommandLineInfo.h"

namespace {

// ASCII letters only, whatever the locale says of other bytes.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A switch is a slash, dash or double dash followed by letters (and inner
// dashes) only: "/p", "-pt", "--help"; a lone "-" or "--" too. Anything else,
// "/home/me/notes" included, is a file name.
bool IsSwitch(const std::string& arg, std::string& name)
{
    // Read by hand, not by a regular expression: the standard library's
    // matcher recurses once a character, and an argument can be 128 kB.
    std::size_t start = 0;
    if (arg.rfind("--", 0) == 0)
        start = 2;
    else if (!arg.empty() && (arg[0] == '/' || arg[0] == '-'))
        start = 1;
    else
        return false;
    if (start < arg.size() && !IsLetter(arg[start]))
        return false;
    name.clear();
    for (std::size_t i = start; i < arg.size(); ++i)
    {
        const char c = arg[i];
        if (!IsLetter(c) && c != '-')
            return false;
        name += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return true;
}

}  // namespace

void CCommandLineInfo::ParseArguments(const std::vector<std::string>& args)
{
    bool print = false, printTo = false;
    std::vector<std::string> names;
    for (const std::string& arg : args)
    {
        std::string name;
        if (IsSwitch(arg, name))
        {
            if (name == "p")
                print = true;
            else if (name == "pt")
                printTo = true;
            continue;  // other switches mean nothing to these programs
        }
        names.push_back(arg);
    }
    if (!names.empty())
    {
        m_strFileName = names[0];
        m_nShellCommand = FileOpen;
        if (print)
            m_nShellCommand = FilePrint;
        if (printTo && names.size() > 1)
        {
            m_nShellCommand = FilePrintTo;
            m_strPrinterName = names[1];
        }
    }
}
