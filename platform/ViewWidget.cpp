#include "ViewWidget.h"

#include "CView.h"
#include "DeviceSurface.h"

#include <QMouseEvent>
#include <QPainter>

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
}

void ViewWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    DeviceSurface* surface = m_pView->Surface();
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
}

void ViewWidget::resizeEvent(QResizeEvent*)
{
    m_pView->OnWidgetResized();
}

void ViewWidget::showEvent(QShowEvent*)
{
    m_pView->SchedulePaint();
}

void ViewWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pView->OnLButtonDown(KeyFlags(event), ClientPoint(event));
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
    if (event->button() == Qt::LeftButton)
        m_pView->OnLButtonDblClk(KeyFlags(event), ClientPoint(event));
}
