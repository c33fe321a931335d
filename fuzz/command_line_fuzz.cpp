// Any command line, its arguments separated by NUL bytes: parsing never
// fails, what it takes for the file and the printer are arguments that were
// given, and the document's name is the last part of the file's path.
#include "CommandLineInfo.h"
#include "PathNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

bool Given(const std::vector<std::string>& args, const CString& text)
{
    return std::find(args.begin(), args.end(), text.Str()) != args.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args;
    std::string arg;
    for (std::size_t i = 0; i < size; ++i)
    {
        if (data[i] == 0)
        {
            args.push_back(arg);
            arg.clear();
        }
        else
            arg += static_cast<char>(data[i]);
    }
    if (!arg.empty())
        args.push_back(arg);

    CCommandLineInfo info;
    info.ParseArguments(args);
    switch (info.m_nShellCommand)
    {
    case CCommandLineInfo::FileNew:
        Require(info.m_strFileName.IsEmpty() && info.m_strPrinterName.IsEmpty());
        return 0;
    case CCommandLineInfo::FilePrintTo:
        Require(Given(args, info.m_strPrinterName));
        [[fallthrough]];
    case CCommandLineInfo::FileOpen:
    case CCommandLineInfo::FilePrint:
        Require(Given(args, info.m_strFileName));
        break;
    case CCommandLineInfo::FileNothing:
        std::abort();
    }
    // The title the window and the printed page show.
    const CString name = AfxDisplayFileName(info.m_strFileName);
    const std::string& path = info.m_strFileName.Str();
    Require(name.Str().find('/') == std::string::npos);
    Require(name.GetLength() <= static_cast<int>(path.size()));
    Require(path.find(name.Str()) != std::string::npos);
    const CString heading = name.Left(name.GetLength() - 3);
    Require(heading.GetLength() == std::max(0, name.GetLength() - 3));
    return 0;
}
