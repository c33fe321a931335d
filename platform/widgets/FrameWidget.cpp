#include "FrameWidget.h"

#include "Catalogue.h"

#include "CFrameWnd.h"
#include "Desktop.h"
#include "KeyCodes.h"
#include "Resources.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>


FrameWidget::FrameWidget(CFrameWnd* frame)
    : m_pFrame(frame)
    , m_pMenuBar(new QMenuBar)
{
    // A title bar that holds the caption and nothing else: no window menu, no
    // close, minimize or maximize button. On X11 the window manager draws it
    // from the hints the frame's style gives (ApplyFrameDecorations). On
    // Wayland a compositor that offers to draw decorations (sway, KWin) draws
    // them, with whatever buttons it draws, as X11 window managers do: Qt asks
    // it to for a window that is not frameless. Elsewhere (mutter, Weston)
    // Qt's own decorations would carry three buttons and a sizing border, so
    // the frame goes without them and draws its caption itself.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (OnWayland() && !CompositorDrawsDecorations())
    {
        flags |= Qt::FramelessWindowHint;
        auto* top = new QWidget;
        auto* column = new QVBoxLayout(top);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new CaptionBar(this));
        column->addWidget(m_pMenuBar);
        setMenuWidget(top);
    }
    else
    {
        setMenuBar(m_pMenuBar);
    }
    setWindowFlags(flags);

    // Whenever a box or dialog closes, the keyboard comes back to the frame
    // (or the dialog still open under it): without a window manager it would
    // otherwise go to the root window, and Alt+F would do nothing until the
    // user clicked.
    qApp->installEventFilter(this);
    KeepWithinWorkArea(this);
}

void FrameWidget::SetClientSizes(CSize restored, CSize minimum)
{
    // The menu bar's height, and on Wayland our caption bar's above it.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    SetFrameSizes(this, QSize(restored.cx, restored.cy), QSize(minimum.cx, minimum.cy), menuHeight);
}

bool FrameWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType())
    {
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip)
            // To the dialog it belonged to, when one is still up (the print
            // dialog's Properties): that dialog waits for the keyboard.
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activePopupWidget())
                    return;
                QWidget* modal = QApplication::activeModalWidget();
                ActivateFrame(modal ? modal : this);
            });
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrameWidget::BuildMenu(UINT menuId)
{
    const AfxMenuResource* menu = AfxFindMenu(menuId);
    if (!menu)
        return;
    QMenu* current = nullptr;
    for (std::size_t i = 0; i < menu->count; ++i)
    {
        const AfxMenuEntry& entry = menu->entries[i];
        switch (entry.kind)
        {
        case AfxMenuEntry::Popup:
            current = m_pMenuBar->addMenu(QString::fromUtf8(text::Tr(entry.text)));
            current->setSeparatorsCollapsible(false);  // the File menu opens with a separator
            connect(current, &QMenu::aboutToShow, this, [this, m = current] { RefreshEnabled(m); });
            // A menu closed with Esc leaves Qt's menu bar holding the keys
            // with nothing on the screen to show it, and the board deaf to
            // them until a second Esc: the keys go back to the board. Queued,
            // so that a menu closed to open its neighbour (the arrow keys)
            // finds the neighbour open and leaves the keys in the menus.
            connect(current, &QMenu::aboutToHide, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    if (m_pMenuBar->hasFocus() && !QApplication::activePopupWidget() && centralWidget())
                        centralWidget()->setFocus(Qt::OtherFocusReason);
                });
            });
            break;
        case AfxMenuEntry::Item:
            if (current)
            {
                // "\t" separates the item's text from its key. The key goes
                // to the action as its shortcut, which Qt shows on the right
                // and screen readers read as the item's key, not its name;
                // it works only in the open menu, for the key itself belongs
                // to the accelerator table.
                // The key is written as English writes it ("Ctrl+P") in
                // every language; Qt shows it as the player's desktop does.
                const QString text = QString::fromUtf8(text::Tr(entry.text));
                const qsizetype tab = text.indexOf(QLatin1Char('\t'));
                QAction* action = current->addAction(text.left(tab));
                if (tab >= 0)
                {
                    action->setShortcut(QKeySequence(text.mid(tab + 1), QKeySequence::PortableText));
                    action->setShortcutContext(Qt::WidgetShortcut);
                }
                action->setData(entry.command);
                const UINT command = entry.command;
                // Queued: the menu closes before the command opens a dialog or ends the program.
                connect(action, &QAction::triggered, this, [this, command] { PostCommand(command); });
            }
            break;
        case AfxMenuEntry::Separator:
            if (current)
                current->addSeparator();
            break;
        case AfxMenuEntry::End:
            current = nullptr;
            break;
        }
    }
}

void FrameWidget::BuildAccelerators(UINT accelId)
{
    const AfxAccelResource* table = AfxFindAccelerators(accelId);
    if (!table)
        return;
    for (std::size_t i = 0; i < table->count; ++i)
    {
        const AfxAccelEntry& entry = table->entries[i];
        const int key = QtKeyFor(entry.key);
        if (!key)
            continue;
        Qt::KeyboardModifiers modifiers;
        if (entry.modifiers & FCONTROL)
            modifiers |= Qt::ControlModifier;
        if (entry.modifiers & FSHIFT)
            modifiers |= Qt::ShiftModifier;
        if (entry.modifiers & FALT)
            modifiers |= Qt::AltModifier;
        auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))), this);
        shortcut->setContext(Qt::WindowShortcut);
        const UINT command = entry.command;
        connect(shortcut, &QShortcut::activated, this, [this, command] { PostCommand(command); });
    }
}

void FrameWidget::RefreshEnabled(QMenu* menu)
{
    // An item is enabled exactly when its command has a handler somewhere on the route.
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && !action->menu())
            action->setEnabled(m_pFrame->HasCommandHandler(action->data().toUInt()) != FALSE);
}

void FrameWidget::PostCommand(unsigned command)
{
    // Commands run from the event loop, never inside the menu or shortcut that
    // sent them: a command may destroy this very window.
    QTimer::singleShot(0, qApp, [guard = QPointer<FrameWidget>(this), frame = m_pFrame, command] {
        if (guard)
            frame->RouteCommand(command);
    });
}

void FrameWidget::closeEvent(QCloseEvent* event)
{
    // The frame is torn down outside this event, once Qt has finished with it.
    event->ignore();
    // Not under a dialog of ours: Qt keeps a close request from a window that
    // a modal dialog blocks, and one shown inside this window blocks it too.
    if (HasDialogInside(this))
        return;
    QTimer::singleShot(0, qApp, [guard = QPointer<FrameWidget>(this), frame = m_pFrame] {
        if (guard)
            frame->OnClose();
    });
}
