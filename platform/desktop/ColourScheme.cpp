#include "ColourScheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>

namespace {

const char* const kService = "org.freedesktop.portal.Desktop";
const char* const kPath = "/org/freedesktop/portal/desktop";
const char* const kInterface = "org.freedesktop.portal.Settings";
const char* const kGroup = "org.freedesktop.appearance";
const char* const kKey = "color-scheme";
constexpr uint kPreferDark = 1;  // 0: no preference, 2: prefer light

// Without an address Qt's D-Bus library would try to start a bus of its own
// for the X display; a desktop without a session bus has no portal either.
bool SessionBusExpected()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1String("/bus"));
}

bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

}  // namespace

// Dark greys with light text, and a deep blue for what is chosen (our caption
// bar is drawn in it) that white text reads on.
QPalette DesktopColourScheme::DarkPalette()
{
    QPalette p;
    const QColor window(0x30, 0x30, 0x30), base(0x24, 0x24, 0x24), text(0xEE, 0xEE, 0xEE);
    const QColor disabledText(0x80, 0x80, 0x80), highlight(0x1E, 0x4A, 0x86);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabledText);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x1A, 0x1A, 0x1A));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    p.setColor(QPalette::LinkVisited, QColor(0xC5, 0x8A, 0xF9));
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x2E, 0x3E, 0x54));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    return p;
}

void DesktopColourScheme::Follow(QObject* parent)
{
    if (!SessionBusExpected())
        return;
    new DesktopColourScheme(parent);
}

DesktopColourScheme::DesktopColourScheme(QObject* parent)
    : QObject(parent)
    , m_desktopPalette(QApplication::palette())
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The slot is found by its parameters' names: QDBusVariant's must be
    // known before the first D-Bus type is used, or the connection fails.
    qRegisterMetaType<QDBusVariant>();
    // Listening first: a change between the question and its answer is heard.
    bus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                QStringLiteral("SettingChanged"), this, SLOT(OnSettingChanged(QString,QString,QDBusVariant)));
    Ask("ReadOne");
}

void DesktopColourScheme::Ask(const char* method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QString::fromLatin1(method));
    call << QString::fromLatin1(kGroup) << QString::fromLatin1(kKey);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    const bool readOne = qstrcmp(method, "ReadOne") == 0;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, readOne] {
        watcher->deleteLater();
        OnAnswer(watcher->reply(), readOne);
    });
}

void DesktopColourScheme::OnAnswer(const QDBusMessage& reply, bool readOne)
{
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
    {
        Apply(PrefersDark(reply.arguments().constFirst()));
        return;
    }
    // Debian 12's portal (1.16) has no ReadOne; it answers Read.
    if (readOne && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
        Ask("Read");
}

bool DesktopColourScheme::PrefersDark(const QVariant& answer)
{
    QVariant value = answer;
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        value = qvariant_cast<QDBusVariant>(value).variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok && value.metaType() != QMetaType::fromType<QString>() && scheme == kPreferDark;
}

void DesktopColourScheme::OnSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group == QLatin1String(kGroup) && key == QLatin1String(kKey))
        Apply(PrefersDark(QVariant::fromValue(value)));
}

void DesktopColourScheme::Apply(bool dark)
{
    // A theme that is dark already (KDE's Breeze Dark) keeps its own palette.
    const bool wantOurs = dark && !IsDark(m_desktopPalette);
    if (wantOurs == m_darkApplied)
        return;
    m_darkApplied = wantOurs;
    QApplication::setPalette(wantOurs ? DarkPalette() : m_desktopPalette);
}
