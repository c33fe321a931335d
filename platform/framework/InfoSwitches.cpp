#include "InfoSwitches.h"

#include "Catalogue.h"
#include "CString.h"
#include "Resources.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace {

std::string LowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "1, 0, 0, 1" as "1.0.0.1".
std::string DottedVersion(const char* resourceVersion)
{
    std::string dotted;
    // A null pointer gives an empty string.
    for (const char* c = resourceVersion; c && *c; ++c)
    {
        if (*c == ',')
            dotted += '.';
        else if (*c != ' ')
            dotted += *c;
    }
    return dotted;
}

// The program's help with its command and title put in.
void PrintHelp(const std::string& name, const std::string& title)
{
    CString help;
    AfxLoadString(AFX_IDS_COMMAND_LINE_HELP, help);
    std::string text = help.IsEmpty() ? "Usage: %1 [FILE]\n" : help.Str();
    for (std::size_t at = 0; (at = text.find('%', at)) != std::string::npos;)
    {
        const char which = at + 1 < text.size() ? text[at + 1] : '\0';
        // A % followed by anything other than 1 or 2, or at the very end, is left as it is. The
        // search resumes past it, and past any inserted text, so a title that itself contains %1
        // is not expanded again.
        if (which != '1' && which != '2')
        {
            ++at;
            continue;
        }
        const std::string& put = which == '1' ? name : title;
        text.replace(at, 2, put);
        at += put.size();
    }
    std::fputs(text.c_str(), stdout);
}

void PrintVersion(const std::string& title)
{
    const AfxResourceModule* module = AfxGetResourceModule();
    const AfxVersionInfo* version = module ? module->version : nullptr;
    // With no module or no version resource the title is printed alone, followed by a space.
    std::printf("%s %s\n", title.c_str(), version ? DottedVersion(version->productVersion).c_str() : "");
    if (version && version->legalCopyright && *version->legalCopyright)
        std::printf("%s\n", text::Tr(version->legalCopyright));
}

}  // namespace

bool AfxAnswerInfoSwitch(int argc, char** argv)
{
    CString title;
    AfxLoadString(AFX_IDS_APP_TITLE, title);
    const std::string name = LowerCase(title.Str());
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
        {
            PrintHelp(name, title.Str());
            return true;
        }
        if (arg == "--version")
        {
            PrintVersion(title.Str());
            return true;
        }
    }
    return false;
}
