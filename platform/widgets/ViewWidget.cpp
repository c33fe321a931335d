#include "ViewWidget.h"

#include "CView.h"
#include "DeviceSurface.h"
#include "KeyCodes.h"
#include "WindowAccessible.h"
#include "Desktop.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace {

UINT KeyFlags(const QMouseEvent* event)
{
    UINT flags = 0;
    if (event->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

CPoint ClientPoint(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return CPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

}  // namespace

ViewWidget::ViewWidget(CView* view, QWidget* parent)
    : QWidget(parent)
    , m_pView(view)
{
    // The surface covers every pixel; Qt need not erase anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    // The board is a picture, never mirrored: in a right-to-left language
    // too, its letters and step labels read from left to right.
    setLayoutDirection(Qt::LeftToRight);
    InstallWindowAccessibility();
    // A window of its own that Qt never paints: the frame and menu stay in
    // Qt's buffer, which then never holds the board.
    m_presenter = X11Presenter::Attach(this);
}

ViewWidget::~ViewWidget() = default;

QPaintEngine* ViewWidget::paintEngine() const
{
    return m_presenter ? nullptr : QWidget::paintEngine();
}

bool ViewWidget::event(QEvent* event)
{
    // A window moved to a screen of another pixel density: the surface is
    // made again in the new screen's pixels (and its depth), then repainted.
    if (event->type() == QEvent::ScreenChangeInternal)
        m_pView->OnWindowResized();
    // The window exists now, and is not yet mapped.
    if (event->type() == QEvent::WinIdChange && m_presenter && !m_pView->HasPainted())
        m_presenter->LetServerClearWhite(true);
    switch (event->type())
    {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Qt repaints a widget whole when its window gains or loses the
        // keyboard, wherever the palette's active and inactive colours
        // differ: the whole board sent to the screen again as the welcome
        // box takes the keyboard. The board looks the same either way.
        UpdateHighlight();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    {
        // All that one press or key draws reaches the screen in one paint.
        const CView::OneShowPerAction action(m_pView);
        return QWidget::event(event);
    }
    default: return QWidget::event(event);
    }
}

void ViewWidget::paintEvent(QPaintEvent* event)
{
    DeviceSurface* surface = m_pView->Surface();
    if (m_presenter)
    {
        // The server has cleared it white already, and nothing is drawn yet.
        if (m_presenter->ServerClearsWhite() && !m_pView->HasPainted())
            return;
        const bool overlaid = !m_pView->Overlay().empty() || !m_pView->OverlayLabels().empty();
        const auto overlay = [this](QPainter& painter) { PaintOverlay(painter); };
        if (m_presenter->Show(surface, event->rect(), overlaid ? X11Presenter::OverlayPainter(overlay) : nullptr))
        {
            // The first paint's pixels are up: from now on the server clears nothing.
            if (m_presenter->ServerClearsWhite())
                m_presenter->LetServerClearWhite(false);
            return;
        }
        // The window is not what the screen promised: Qt paints it after all.
        X11Presenter::Detach(m_presenter, this);
        return;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    if (!surface)
    {
        painter.fillRect(area, Qt::white);
        return;
    }
    if (surface->Width() < width() || surface->Height() < height())
        painter.fillRect(area, Qt::white);  // a resize whose paint has not run yet
    const QRect device = surface->DeviceArea(area);
    const qreal ratio = devicePixelRatioF();
    if (qFuzzyCompare(ratio, surface->Scale()))
    {
        // Device pixels straight onto device pixels: no scaling, so an edge
        // stays as sharp at 1.25 or 1.5 as at 1 or 2.
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
        painter.drawImage(device.topLeft(), surface->Image(), device);
        painter.restore();
    }
    else
    {
        painter.drawImage(QRectF(area), surface->Image(), QRectF(device));
    }
    PaintOverlay(painter);
}

void ViewWidget::PaintOverlay(QPainter& painter)
{
    const auto& rings = m_pView->Overlay();
    const auto& labels = m_pView->OverlayLabels();
    if (rings.empty() && labels.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Black on a white band reads on every guide colour the lines can have;
    // a picked-up letter gets the desktop's highlight outside that.
    for (const CView::OverlayRing& ring : rings)
    {
        const QPointF centre(ring.centre.x + 0.5, ring.centre.y + 0.5);
        const qreal r = ring.radius;
        painter.setPen(QPen(Qt::white, 4));
        painter.drawEllipse(centre, r, r);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawEllipse(centre, r, r);
        if (ring.strong)
        {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
            painter.drawEllipse(centre, r + 4, r + 4);
        }
    }
    for (const CView::OverlayLabel& label : labels)
    {
        QFont font = this->font();
        font.setBold(true);
        font.setPixelSize(std::max(label.height, 1));
        painter.setFont(font);
        const QString text = QString::fromUtf8(label.text.GetString());
        const QFontMetrics metrics(font);
        const int pad = std::max(2, label.height / 4);
        QRectF box(0, 0, metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + pad);
        box.moveCenter(QPointF(label.centre.x + 0.5, label.centre.y + 0.5));
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, pad, pad);
        painter.setBrush(Qt::NoBrush);
        // "−3" reads left to right in every language: the board is a picture.
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

void ViewWidget::resizeEvent(QResizeEvent*)
{
    m_pView->OnWindowResized();
}

void ViewWidget::showEvent(QShowEvent*)
{
    m_pView->OnWindowShown();
}

bool ViewWidget::IsSecondClick(const QMouseEvent* event)
{
    // Qt forgets a double click once the pointer has moved away between the
    // presses; a drag from A to B followed by a press back on A is still one.
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF moved = event->globalPosition() - m_firstClickAt;
    const int near = hints->mouseDoubleClickDistance();
    const bool second = m_bFirstClick && event->timestamp() - m_firstClickTime <= quint64(hints->mouseDoubleClickInterval()) &&
                        std::abs(moved.x()) <= near && std::abs(moved.y()) <= near;
    // After a double click the next press starts afresh.
    m_bFirstClick = !second;
    m_firstClickTime = event->timestamp();
    m_firstClickAt = event->globalPosition();
    return second;
}

void ViewWidget::Press(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (IsSecondClick(event))
        m_pView->OnLButtonDblClk(KeyFlags(event), ClientPoint(event));
    else
        m_pView->OnLButtonDown(KeyFlags(event), ClientPoint(event));
}

void ViewWidget::mousePressEvent(QMouseEvent* event)
{
    Press(event);
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The view does not capture the mouse: a release outside its window is
    // never its business, although Qt's implicit grab would deliver it.
    const CPoint point = ClientPoint(event);
    if (event->button() == Qt::LeftButton && rect().contains(point.x, point.y))
        m_pView->OnLButtonUp(KeyFlags(event), point);
}

void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's double click is a press like any other here: the rule above decides.
    Press(event);
}

namespace {

// The modifiers of the key message being handled, for GetKeyState.
Qt::KeyboardModifiers g_keyMessageModifiers;
bool g_inKeyMessage = false;

}  // namespace

SHORT GetKeyState(int virtualKey)
{
    const Qt::KeyboardModifiers held =
        g_inKeyMessage ? g_keyMessageModifiers : QGuiApplication::queryKeyboardModifiers();
    Qt::KeyboardModifier wanted = Qt::NoModifier;
    switch (virtualKey)
    {
    case VK_SHIFT: wanted = Qt::ShiftModifier; break;
    case VK_CONTROL: wanted = Qt::ControlModifier; break;
    case VK_MENU: wanted = Qt::AltModifier; break;
    default: return 0;
    }
    return (held & wanted) ? static_cast<SHORT>(-128) : 0;
}

void ViewWidget::SendKey(QKeyEvent* event, bool down)
{
    const UINT key = VirtualKeyFor(event->key());
    if (!key)
    {
        event->ignore();
        return;
    }
    g_keyMessageModifiers = event->modifiers();
    // Shift+Tab arrives as its own key; the view sees Tab with Shift held.
    if (event->key() == Qt::Key_Backtab)
        g_keyMessageModifiers |= Qt::ShiftModifier;
    g_inKeyMessage = true;
    const UINT flags = event->isAutoRepeat() ? KF_REPEAT : 0;
    if (down)
        m_pView->OnKeyDown(key, 1, flags);
    else
        m_pView->OnKeyUp(key, 1, flags);
    g_inKeyMessage = false;
}

void ViewWidget::keyPressEvent(QKeyEvent* event)
{
    SendKey(event, true);
}

void ViewWidget::keyReleaseEvent(QKeyEvent* event)
{
    SendKey(event, false);
}

bool ViewWidget::focusNextPrevChild(bool)
{
    return false;
}

void ViewWidget::focusInEvent(QFocusEvent*)
{
    // The keyboard's part of the board is focused only while the window has
    // the keyboard; listeners hear where it is again.
    m_pView->NotifyAccessible(AccEvent::Focus, 0);
    UpdateHighlight();
}

void ViewWidget::focusOutEvent(QFocusEvent*)
{
    UpdateHighlight();
}

void ViewWidget::UpdateHighlight()
{
    // Only a picked-up letter's ring is drawn in the desktop's highlight,
    // whose colour may differ while the window does not have the keyboard.
    const auto& rings = m_pView->Overlay();
    if (std::any_of(rings.begin(), rings.end(), [](const CView::OverlayRing& ring) { return ring.strong; }))
        update();
}
