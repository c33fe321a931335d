#pragma once

// Private to the platform layer: includes Qt.

#include <QObject>
#include <QPalette>

class QDBusMessage;
class QDBusVariant;

// The desktop's light or dark preference, followed while the program runs.
// KDE, and any desktop whose Qt theme gives a dark palette, already has Qt
// draw dark: that palette stays. GNOME's preference reaches Qt 6.4 through
// nothing but the desktop portal's "color-scheme" setting
// (org.freedesktop.appearance): where it asks for dark and the palette is
// light, the application's palette turns dark, and back when it stops. Menus,
// dialogs, boxes, our caption bar and the print preview's backdrop follow the
// palette; the board and the printed page draw their own white.
//
// The portal is asked without waiting: a slow or silent one delays nothing
// (the answer is applied whenever it comes). Without a session bus nothing is
// asked.
class DesktopColourScheme : public QObject
{
    Q_OBJECT
public:
    // Starts following; the object lives as long as its parent.
    static void Follow(QObject* parent);

    // What a portal answer holds: Debian 12's portal (1.16) wraps the value in
    // a second variant, newer ones answer ReadOne with the value itself.
    static bool PrefersDark(const QVariant& answer);

    // The palette a light theme gives way to when the desktop asks for dark.
    static QPalette DarkPalette();

private slots:
    void OnSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    explicit DesktopColourScheme(QObject* parent);
    void Ask(const char* method);
    void OnAnswer(const QDBusMessage& reply, bool readOne);
    void Apply(bool dark);

    QPalette m_desktopPalette;  // what Qt's theme gave, light or dark
    bool m_darkApplied = false;
};
