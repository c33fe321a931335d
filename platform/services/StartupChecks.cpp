/*
 * Settles what comes before a display opens and how the program ends when the window system fails.
 * AnswerInfoSwitch prints help or version from the title resource, and DisplayAvailable checks for
 * a Wayland socket or an answering X server. EndQuietlyOnFatalErrors stores the program name and a
 * save callback, then installs QuietFatalHandler. That handler turns Qt's fatal messages and its
 * broken-connection warnings into one standard-error line and status 1. EndForLostDisplay and the
 * handler read the stored name, so EndQuietlyOnFatalErrors must run first or their lines start
 * with an empty name.
 */
#include "StartupChecks.h"

#include "CString.h"
#include "ProgramEnd.h"
#include "Resources.h"
#include "StandardError.h"

#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Prefix of every line this file writes on standard error; empty until EndQuietlyOnFatalErrors
// sets it.
std::string g_program;
void (*g_beforeLostDisplayEnd)() = nullptr;

std::string LowerCase(std::string text)
{
    // Each byte goes through unsigned char, since passing a negative char to tolower is undefined.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "1, 0, 0, 1" as "1.0.0.1".
std::string DottedVersion(const char* resourceVersion)
{
    std::string dotted;
    // A null resource version gives an empty string, and spaces are dropped wherever they stand.
    for (const char* c = resourceVersion; c && *c; ++c)
    {
        if (*c == ',')
            dotted += '.';
        else if (*c != ' ')
            dotted += *c;
    }
    return dotted;
}

void PrintHelp(const std::string& name, const std::string& title)
{
    // The name shown in the usage lines is the title in lower case; the title itself is kept as it
    // is for the description.
    std::printf("Usage: %s [FILE]\n"
                "       %s /p FILE\n"
                "       %s /pt FILE PRINTER\n"
                "       %s --help | --version\n"
                "\n"
                "%s: swap the letters in the circles of the star until every line turns grey.\n"
                "\n"
                "  FILE              open with FILE as the document (a new game either way)\n"
                "  /p FILE           print the page on the default printer, then end\n"
                "  /pt FILE PRINTER  print the page on PRINTER, then end\n"
                "  --help            show this help, then end\n"
                "  --version         show the version, then end\n",
                name.c_str(), name.c_str(), name.c_str(), name.c_str(), title.c_str());
}

void PrintVersion(const std::string& title)
{
    const AfxResourceModule* module = AfxGetResourceModule();
    const AfxVersionInfo* version = module ? module->version : nullptr;
    // With no resource module or version block, only the title and a trailing space are printed.
    std::printf("%s %s\n", title.c_str(), version ? DottedVersion(version->productVersion).c_str() : "");
    if (version && version->legalCopyright && *version->legalCopyright)
        std::printf("%s\n", version->legalCopyright);
}

bool IsSocket(const std::string& path)
{
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void QuietFatalHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Everything but QtFatalMsg ends up here, and only the two broken-connection warnings end the
    // program.
    if (type != QtFatalMsg)
    {
        // Qt says so, and then ends the process itself (on Wayland without
        // any exit handler): the profile is saved and the program ends here.
        if (message.startsWith(QLatin1String("The Wayland connection broke")) ||
            message.startsWith(QLatin1String("The X11 connection broke")))
            EndForLostDisplay();
        // Other library warnings only when asked for (QT_LOGGING_RULES), as
        // Qt's own handler would print them.
        if (!Env("QT_LOGGING_RULES").empty())
            AfxSayOnStandardError(std::string(context.category ? context.category : "default") + ": " +
                                  message.toLocal8Bit().toStdString());
        return;
    }
    // Wayland's display name is preferred in the message, even when X11 was the one in use.
    std::string display = Env("WAYLAND_DISPLAY");
    if (display.empty())
        display = Env("DISPLAY");
    std::string reason = message.toLocal8Bit().toStdString();
    // Only the first line of Qt's message is kept, so the report stays one line.
    if (const auto end = reason.find('\n'); end != std::string::npos)
        reason.resize(end);
    AfxSayOnStandardError(g_program + ": display " + (display.empty() ? "(none)" : display) + ": " + reason);
    // _exit skips exit handlers and static destructors, and unlike Qt's abort it leaves no core
    // file.
    _exit(1);
}

}  // namespace

bool AnswerInfoSwitch(int argc, char** argv)
{
    CString title;
    AfxLoadString(AFX_IDS_APP_TITLE, title);
    const std::string name = LowerCase(title.Str());
    // The first --help, -h or --version found wins, and any other arguments are ignored.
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

bool DisplayAvailable(const char* program)
{
    const std::string platform = Env("QT_QPA_PLATFORM");
    // rfind at position 0 is a prefix test, so "offscreen" and "offscreen:..." both count.
    if (platform.rfind("offscreen", 0) == 0 || platform.rfind("minimal", 0) == 0)
        return true;  // no window system wanted
    const std::string wayland = Env("WAYLAND_DISPLAY");
    // Only the socket's presence is checked, with no connection made; an empty XDG_RUNTIME_DIR
    // turns "wayland-0" into "/wayland-0".
    if (!wayland.empty() && platform.rfind("xcb", 0) != 0)
    {
        const std::string socket = wayland[0] == '/' ? wayland : Env("XDG_RUNTIME_DIR") + "/" + wayland;
        if (IsSocket(socket))
            return true;
    }
    const std::string x11 = Env("DISPLAY");
    if (!x11.empty())
    {
        // xcb_connect returns a connection in an error state rather than failing outright, so the
        // connection is checked and then always disconnected.
        xcb_connection_t* connection = xcb_connect(x11.c_str(), nullptr);
        const int error = xcb_connection_has_error(connection);
        xcb_disconnect(connection);
        // With DISPLAY set, a missing Wayland socket is never reported; only the X11 failure is.
        if (!error)
            return true;
        AfxSayOnStandardError(std::string(program) + ": cannot open display " + x11 + ": no X server answers there");
        return false;
    }
    if (!wayland.empty())
        AfxSayOnStandardError(std::string(program) + ": cannot open display " + wayland +
                              ": no Wayland compositor answers there");
    else
        AfxSayOnStandardError(std::string(program) + ": cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return false;
}

void EndQuietlyOnFatalErrors(const char* program, void (*beforeLostDisplayEnd)())
{
    g_program = program;
    g_beforeLostDisplayEnd = beforeLostDisplayEnd;
    qInstallMessageHandler(QuietFatalHandler);
}

void EndForLostDisplay()
{
    // Qt hears it on whichever thread reads the connection, and on X11 and
    // Wayland alike more than one may: the first to take the end saves, the
    // others wait here until it has ended the process.
    if (AfxTakeProgramEnd())
    {
        // Only the thread that takes the end runs the actions and the callback. A thread already
        // holding the end skips them, and other threads never get past AfxTakeProgramEnd.
        AfxRunBeforeAbruptEnd();
        if (g_beforeLostDisplayEnd)
            g_beforeLostDisplayEnd();
    }
    std::string display = Env("WAYLAND_DISPLAY");
    if (display.empty())
        display = Env("DISPLAY");
    AfxSayOnStandardError(g_program + ": display " + (display.empty() ? "(none)" : display) +
                          ": the connection to the display was lost");
    _exit(1);
}
