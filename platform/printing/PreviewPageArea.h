#pragma once

// Private to the platform layer: includes Qt.

#include <QAbstractScrollArea>

#include <functional>
#include <memory>

class QPainter;

// The preview's page on the dark ground, scrolled when zoomed past the
// window and centred when smaller, with a blank second sheet beside it in
// the two-page view (the job has one page). It paints the page
// as it is shown, on X11 straight onto a window of its own, so that no
// picture of the page area is held anywhere.
class PreviewPageArea : public QAbstractScrollArea
{
public:
    PreviewPageArea();

    // The page's size as shown, and what paints it (its top left corner at
    // the painter's origin); the page is painted whenever it is shown.
    void SetPage(QSize page, int pages, std::function<void(QPainter&)> paintPage);
    // Called when the room for the page changes, to make the page again
    // at the size that fits.
    void OnRoomChanged(std::function<void()> changed) { m_roomChanged = std::move(changed); }
    // Where the sheets stand in the viewport, in its logical pixels.
    QRect SheetsRect() const;
    void PaintSheets(QPainter& painter) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The viewport paints itself (its own window on X11), not the area.
    bool viewportEvent(QEvent* event) override;

private:
    QSize SheetsSize() const;
    void UpdateScrollBars();

    std::function<void()> m_roomChanged;
    QSize m_page;
    std::function<void(QPainter&)> m_paintPage;
    int m_pages = 1;
};
