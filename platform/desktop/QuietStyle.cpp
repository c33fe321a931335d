#include "QuietStyle.h"

#include <QGuiApplication>

#include <QIconEngine>
#include <QImageReader>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace {

// An icon that asks for the real one the first time anything wants it.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_make(std::move(make))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("pravell-deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Icon()
    {
        if (!m_icon)
            m_icon = m_make();
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

struct ButtonIcon
{
    QStyle::StandardPixmap which;
    const char* themeName;  // what a desktop's icon theme calls it
    const char* file;       // Qt's own picture of it, in its resources
};

constexpr ButtonIcon kButtonIcons[] = {
    {QStyle::SP_DialogOkButton, "dialog-ok", "standardbutton-ok"},
    {QStyle::SP_DialogCancelButton, "dialog-cancel", "standardbutton-cancel"},
    {QStyle::SP_DialogYesButton, "dialog-ok", "standardbutton-yes"},
    {QStyle::SP_DialogNoButton, "dialog-cancel", "standardbutton-no"},
    {QStyle::SP_DialogHelpButton, "help-contents", "standardbutton-help"},
    {QStyle::SP_DialogCloseButton, "window-close", "standardbutton-close"},
    {QStyle::SP_DialogOpenButton, "document-open", "standardbutton-open"},
    {QStyle::SP_DialogSaveButton, "document-save", "standardbutton-save"},
    {QStyle::SP_DialogApplyButton, "dialog-ok-apply", "standardbutton-apply"},
};

// Qt's picture of a dialog button, read as the PNG it is and nothing else:
// no other format asked about, so no plugin loaded.
QIcon ReadButtonIcon(const char* file)
{
    QIcon icon;
    for (int size : {16, 32, 128})
    {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                .arg(QLatin1String(file))
                                .arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

QIcon QuietStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    for (const ButtonIcon& button : kButtonIcons)
    {
        // A desktop with an icon theme gives its own; Qt's style asks it
        // first. Without a theme there is nothing to ask: looking would read
        // the fallback theme's index through QSettings and its folders, the
        // costliest part of the welcome box (4 ms). A desktop that names no
        // theme leaves Qt on that fallback, hicolor, which holds programs'
        // own icons and no dialog buttons.
        if (button.which != which)
            continue;
        const QString theme = QIcon::themeName();
        if (!theme.isEmpty() && theme != QIcon::fallbackThemeName() &&
            QIcon::hasThemeIcon(QLatin1String(button.themeName)))
            continue;
        const QIcon icon = ReadButtonIcon(button.file);
        if (!icon.isNull())
            return icon;
    }
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // The option is the caller's and gone by then; the widget may be too.
    QPointer<QWidget> guarded(const_cast<QWidget*>(widget));
    QPointer<QuietStyle> self(const_cast<QuietStyle*>(this));
    return QIcon(new DeferredIconEngine([self, which, guarded] {
        return self ? self->QProxyStyle::standardIcon(which, nullptr, guarded.data()) : QIcon();
    }));
}

int QuietStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returned) const
{
    if (hint == SH_UnderlineShortcut && QGuiApplication::layoutDirection() == Qt::RightToLeft)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}
