/*
 * Shows a preview of a page, or of two sheets side by side, in a scroll area whose viewport paints
 * itself. SetPage stores the page size, the sheet count and a callback that draws the page. The
 * sheets' size and the viewport's give the scroll ranges and where the sheets sit, which
 * PaintSheets uses when PageViewport paints.
 */
#include "PreviewPageArea.h"

#include "Desktop.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

class PageViewport : public QWidget
{
public:
    explicit PageViewport(PreviewPageArea* area)
        : m_area(area)
        , m_presenter(X11Presenter::Attach(this))
    {
        // Qt neither erases nor fills before a paint, since PaintSheets fills all of it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    // With a presenter attached, Qt gets no paint engine, and painting goes through the presenter.
    QPaintEngine* paintEngine() const override { return m_presenter ? nullptr : QWidget::paintEngine(); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const auto paint = [this, clip = event->rect()](QPainter& painter) {
            painter.setClipRect(clip);
            m_area->PaintSheets(painter);
        };
        if (m_presenter)
        {
            // A false result from Paint detaches the presenter, and this paint draws nothing more.
            if (!m_presenter->Paint(event->rect(), paint))
                X11Presenter::Detach(m_presenter, this);
            return;
        }
        QPainter painter(this);
        paint(painter);
    }

private:
    PreviewPageArea* m_area;
    std::unique_ptr<X11Presenter> m_presenter;
};

}  // namespace

PreviewPageArea::PreviewPageArea()
{
    setViewport(new PageViewport(this));
    // The viewport paints every pixel of itself; a fill by Qt first, or a
    // frame, would have Qt's buffer of the window hold the page area after all.
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Dark);
}

void PreviewPageArea::SetPage(QSize page, int pages, std::function<void(QPainter&)> paintPage)
{
    m_page = page;
    m_pages = pages;
    m_paintPage = std::move(paintPage);
    UpdateScrollBars();
    viewport()->update();
}

QSize PreviewPageArea::SheetsSize() const
{
    if (m_page.isEmpty())
        return {};
    // The gap between sheets is a twentieth of a page's width: two pages 800 wide give 800 × 2 +
    // 40 = 1640.
    const int gap = m_page.width() / 20;
    return QSize(m_page.width() * m_pages + gap * (m_pages - 1), m_page.height());
}

QRect PreviewPageArea::SheetsRect() const
{
    const QSize sheets = SheetsSize();
    const QSize room = viewport()->size();
    // Centred while it fits, scrolled once it does not.
    const int x = sheets.width() <= room.width() ? (room.width() - sheets.width()) / 2 : -horizontalScrollBar()->value();
    const int y = sheets.height() <= room.height() ? (room.height() - sheets.height()) / 2 : -verticalScrollBar()->value();
    return QRect(QPoint(x, y), sheets);
}

void PreviewPageArea::PaintSheets(QPainter& painter) const
{
    // The dark fill covers the whole viewport, including the area around the sheets.
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    if (m_page.isEmpty() || !m_paintPage)
        return;
    const QRect sheets = SheetsRect();
    painter.save();
    painter.translate(sheets.topLeft());
    m_paintPage(painter);
    painter.restore();
    // The second sheet stays blank white, and only the first is drawn by the callback.
    if (m_pages == 2)
    {
        const int gap = m_page.width() / 20;
        painter.fillRect(QRect(sheets.left() + m_page.width() + gap, sheets.top(), m_page.width(), m_page.height()),
                         Qt::white);
    }
}

void PreviewPageArea::UpdateScrollBars()
{
    const QSize sheets = SheetsSize();
    const QSize room = viewport()->size();
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    // The range is the overflow: 1640 wide in a 1000-wide viewport scrolls from 0 to 640, and a
    // range of 0 means it fits.
    horizontalScrollBar()->setRange(0, std::max(0, sheets.width() - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, sheets.height() - room.height()));
}

void PreviewPageArea::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    if (m_roomChanged)
        m_roomChanged();
}

bool PreviewPageArea::viewportEvent(QEvent* event)
{
    // Returning false leaves the paint to PageViewport::paintEvent, not to the scroll area.
    if (event->type() == QEvent::Paint)
        return false;
    return QAbstractScrollArea::viewportEvent(event);
}

void PreviewPageArea::scrollContentsBy(int, int)
{
    // SheetsRect places the sheets from the scroll bars' values, so a full repaint moves them.
    viewport()->update();
}
