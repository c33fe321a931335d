#include "DialogOverFrame.h"

#include "CaptionBar.h"
#include "DesktopSession.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace {

// Keeps a dialog that can be made smaller off the frame's edges.
constexpr int kMargin = 8;
const char* const kLayerName = "pravell-dialog-layer";

QWidget* (*g_findMainFrame)() = nullptr;

QWidget* MainFrameWidget()
{
    return g_findMainFrame ? g_findMainFrame() : nullptr;
}

// Who has the keyboard in the frame, to have it back when the dialog ends: a
// menu bar that took it only to open the menu that brought the dialog gives
// it back to the frame's own part, or it would stay in the menu's keyboard
// mode and eat the frame's keys (Ctrl+P did nothing after Help > About).
QWidget* KeyboardOwner(QWidget* frame)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || qobject_cast<QMenuBar*>(focus) || qobject_cast<QMenu*>(focus))
        if (auto* window = qobject_cast<QMainWindow*>(frame); window && window->centralWidget())
            return window->centralWidget();
    return focus;
}

// The layer over the whole frame, the caption bar and the dialog on it. It
// paints nothing but a line round the dialog, so the board shows through.
class DialogLayer : public QWidget
{
public:
    DialogLayer(QWidget* frame, QDialog& dialog);
    ~DialogLayer() override;
    // The dialog has ended: everything goes back as it was.
    void Release() { m_released = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The mouse reaches nothing under the layer, the frame's menu included.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    void Place();
    void FocusDialog();

    QWidget* m_frame;
    QDialog& m_dialog;
    QPointer<QWidget> m_dialogParent;
    Qt::WindowFlags m_dialogFlags;
    CaptionBar* m_caption;
    // What the layer set to rest, to wake again: the frame's menu and view, a
    // dialog layer below this one, the frame's keys; and who had the keyboard.
    std::vector<QPointer<QWidget>> m_rested;
    std::vector<QPointer<QShortcut>> m_restedKeys;
    QPointer<QWidget> m_focus;
    bool m_dialogFilled = false;
    bool m_placing = false;
    bool m_released = false;
};

DialogLayer::DialogLayer(QWidget* frame, QDialog& dialog)
    : QWidget(frame)
    , m_frame(frame)
    , m_dialog(dialog)
    , m_dialogParent(dialog.parentWidget())
    , m_dialogFlags(dialog.windowFlags())
    , m_caption(new CaptionBar(&dialog))
    , m_focus(KeyboardOwner(frame))
{
    setObjectName(QLatin1String(kLayerName));
    // A modal window would keep the frame's keys and clicks from it; in the
    // same window the frame's parts must be told to rest.
    for (QObject* child : frame->children())
    {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != this && !widget->isWindow() && widget->isEnabled())
        {
            widget->setEnabled(false);
            m_rested.emplace_back(widget);
        }
    }
    for (QShortcut* key : frame->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
    {
        if (key->isEnabled())
        {
            key->setEnabled(false);
            m_restedKeys.emplace_back(key);
        }
    }
    m_caption->setParent(this);
    dialog.setParent(this, Qt::Widget);
    // Qt centres a dialog window over its parent as it shows it; the layer
    // places this one.
    dialog.setAttribute(Qt::WA_Moved);
    // A window gets its background from the window system; a widget inside
    // another paints its own, or the board shows through it.
    m_dialogFilled = dialog.autoFillBackground();
    dialog.setAutoFillBackground(true);
    dialog.installEventFilter(this);
    frame->installEventFilter(this);
    setGeometry(frame->rect());
    // Shown with the dialog: a dialog that the desktop shows in its own way
    // (a native file chooser) never shows its widget, and leaves no empty
    // caption on the frame.
    hide();
}

DialogLayer::~DialogLayer()
{
    if (!m_released)
    {
        // The frame goes while the dialog runs (the program ends): the dialog
        // is no child of it, so it is not destroyed under its own loop, and
        // its loop ends.
        m_dialog.removeEventFilter(this);
        if (m_dialog.isVisible())
            m_dialog.done(QDialog::Rejected);
        m_dialog.setParent(nullptr, m_dialogFlags);
        return;
    }
    m_frame->removeEventFilter(this);
    m_dialog.removeEventFilter(this);
    if (m_dialog.parentWidget() == this)
    {
        m_dialog.hide();
        m_dialog.setParent(m_dialogParent.data(), m_dialogFlags);
        m_dialog.setAutoFillBackground(m_dialogFilled);
    }
    for (const QPointer<QWidget>& widget : m_rested)
        if (widget)
            widget->setEnabled(true);
    for (const QPointer<QShortcut>& key : m_restedKeys)
        if (key)
            key->setEnabled(true);
    if (m_focus && m_focus->isEnabled() && m_focus->isVisible())
        m_focus->setFocus(Qt::OtherFocusReason);
}

bool DialogLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frame && event->type() == QEvent::Resize)
    {
        setGeometry(m_frame->rect());
        Place();
    }
    else if (watched == &m_dialog)
    {
        if (event->type() == QEvent::Resize)
            Place();
        else if (event->type() == QEvent::ShowToParent && !m_dialog.testAttribute(Qt::WA_DontShowOnScreen))
        {
            // The dialog is shown (to the hidden layer): now the layer too.
            Place();
            show();
            raise();
        }
        else if (event->type() == QEvent::Show)
        {
            // After the dialog's own show handling, which may add its buttons.
            QTimer::singleShot(0, this, [this] { FocusDialog(); });
        }
    }
    return false;
}

void DialogLayer::Place()
{
    if (m_placing)
        return;
    m_placing = true;
    const int captionHeight = m_caption->sizeHint().height();
    QSize size = m_dialog.testAttribute(Qt::WA_Resized) ? m_dialog.size()
                                                         : m_dialog.sizeHint().expandedTo(m_dialog.minimumSizeHint());
    // No larger than the frame where the dialog can be made smaller.
    const QSize room(width() - 2 * kMargin, height() - captionHeight - 2 * kMargin);
    size = size.boundedTo(room).expandedTo(m_dialog.minimumSize());
    if (size != m_dialog.size())
        m_dialog.resize(size);
    const int x = (width() - size.width()) / 2;
    const int y = std::max(0, (height() - captionHeight - size.height()) / 2);
    m_caption->setGeometry(x, y, size.width(), captionHeight);
    m_dialog.move(x, y + captionHeight);
    update();
    m_placing = false;
}

void DialogLayer::FocusDialog()
{
    const QWidget* focus = QApplication::focusWidget();
    if (!m_dialog.isVisible() || (focus && m_dialog.isAncestorOf(focus)))
        return;
    // The default button, as a dialog window gives it the keyboard; else the
    // part the dialog last focused, else the first one Tab reaches.
    QWidget* target = nullptr;
    for (QPushButton* button : m_dialog.findChildren<QPushButton*>())
    {
        if (button->isDefault() && button->isVisible() && button->isEnabled())
        {
            target = button;
            break;
        }
    }
    if (!target)
        target = m_dialog.focusWidget();
    for (QWidget* w = m_dialog.nextInFocusChain(); !target && w && w != &m_dialog; w = w->nextInFocusChain())
        if (m_dialog.isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            target = w;
    (target ? target : &m_dialog)->setFocus(Qt::ActiveWindowFocusReason);
}

void DialogLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect around = m_caption->geometry().united(m_dialog.geometry()).adjusted(-1, -1, 0, 0);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(around);
}

}  // namespace

DialogOverFrame::DialogOverFrame(QDialog& dialog)
{
    if (!OnWayland())
        return;
    QWidget* frame = dialog.parentWidget() ? dialog.parentWidget()->window() : MainFrameWidget();
    if (frame && frame->isVisible())
        m_layer = new DialogLayer(frame, dialog);
}

DialogOverFrame::~DialogOverFrame()
{
    if (auto* layer = static_cast<DialogLayer*>(m_layer.data()))
    {
        layer->Release();
        delete layer;
    }
}

void CentreOverFrame(QWidget& dialog)
{
    if (!dialog.isWindow() || OnWayland())
        return;
    QWidget* frame = dialog.parentWidget() ? dialog.parentWidget()->window() : MainFrameWidget();
    if (!frame || frame == &dialog || !frame->isVisible())
        return;
    // The dialog's decorations are not known before the window manager has
    // it; the frame's, from the same window manager, stand in for them.
    const QRect outer = frame->frameGeometry(), inner = frame->geometry();
    const QMargins decorations(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                               outer.bottom() - inner.bottom());
    const QSize size = dialog.size().grownBy(decorations);
    // A window not yet shown is placed by its inside: the window manager
    // puts the decorations round it.
    dialog.move(outer.center() - QPoint(size.width() / 2, size.height() / 2) +
                QPoint(decorations.left(), decorations.top()));
}

int ExecOverFrame(QDialog& dialog)
{
    DialogOverFrame placement(dialog);
    return dialog.exec();
}

bool HasDialogInside(const QWidget* frame)
{
    return frame && frame->findChild<QWidget*>(QLatin1String(kLayerName), Qt::FindDirectChildrenOnly) != nullptr;
}

void SetMainFrameFinder(QWidget* (*find)())
{
    g_findMainFrame = find;
}
