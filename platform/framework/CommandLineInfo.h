#pragma once

#include "CString.h"

#include <string>
#include <vector>

// The command line as the framework reads it: no argument is a new document;
// a file name opens that file; /p FILE prints it and ends; /pt FILE PRINTER
// prints it on the named printer. Unknown switches are ignored.
class CCommandLineInfo
{
public:
    enum ShellCommand
    {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileNothing
    };
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;

    void ParseArguments(const std::vector<std::string>& args);
};
