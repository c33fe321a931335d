#include "DisplayChecks.h"

#include "Catalogue.h"
#include "ProgramEnd.h"
#include "StandardError.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string g_program;
void (*g_beforeLostDisplayEnd)() = nullptr;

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
    std::string display = Env("WAYLAND_DISPLAY");
    if (display.empty())
        display = Env("DISPLAY");
    std::string reason = message.toLocal8Bit().toStdString();
    if (const auto end = reason.find('\n'); end != std::string::npos)
        reason.resize(end);
    // Translators: the reason is the window system's own words, in English.
    AfxSayOnStandardError(text::Fill(text::Tr("{program}: display {display}: {reason}"),
                                     {{"program", g_program}, {"display", display.empty() ? "(none)" : display}, {"reason", reason}}));
    _exit(1);
}

}  // namespace

bool DisplayAvailable(const char* program)
{
    const std::string platform = Env("QT_QPA_PLATFORM");
    if (platform.rfind("offscreen", 0) == 0 || platform.rfind("minimal", 0) == 0)
        return true;  // no window system wanted
    const std::string wayland = Env("WAYLAND_DISPLAY");
    if (!wayland.empty() && platform.rfind("xcb", 0) != 0)
    {
        const std::string socket = wayland[0] == '/' ? wayland : Env("XDG_RUNTIME_DIR") + "/" + wayland;
        if (IsSocket(socket))
            return true;
    }
    const std::string x11 = Env("DISPLAY");
    if (!x11.empty())
    {
        xcb_connection_t* connection = xcb_connect(x11.c_str(), nullptr);
        const int error = xcb_connection_has_error(connection);
        xcb_disconnect(connection);
        if (!error)
            return true;
        AfxSayOnStandardError(text::Fill(text::Tr("{program}: cannot open display {display}: no X server answers there"),
                                         {{"program", program}, {"display", x11}}));
        return false;
    }
    if (!wayland.empty())
        AfxSayOnStandardError(text::Fill(text::Tr("{program}: cannot open display {display}: no Wayland compositor answers there"),
                                         {{"program", program}, {"display", wayland}}));
    else
        AfxSayOnStandardError(text::Fill(text::Tr("{program}: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set"),
                                         {{"program", program}}));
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
        AfxRunBeforeAbruptEnd();
        if (g_beforeLostDisplayEnd)
            g_beforeLostDisplayEnd();
    }
    std::string display = Env("WAYLAND_DISPLAY");
    if (display.empty())
        display = Env("DISPLAY");
    AfxSayOnStandardError(text::Fill(text::Tr("{program}: display {display}: the connection to the display was lost"),
                                     {{"program", g_program}, {"display", display.empty() ? "(none)" : display}}));
    _exit(1);
}

int LeaveMainOnDisplay(int status)
{
    // Qt's Wayland plugin can hang for good as it closes its connection: its
    // event thread waits in wl_display_read_events for a reader that never
    // reads, and the application's destructor waits for that thread. Seen at
    // File > Exit on sway, Weston and mutter on a loaded machine: the window
    // gone, the process left behind. Everything of the program's is torn down
    // and saved by the time main ends, so on Wayland it ends without Qt's
    // teardown.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
