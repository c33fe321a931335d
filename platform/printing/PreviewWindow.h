#pragma once

// Private to the platform layer: includes Qt.

#include "AfxSeams.h"
#include "CDC.h"
#include "Desktop.h"

#include <QDialog>
#include <QSize>

#include <memory>

class CPageDC;
class CView;
class QPainter;
class CPrintInfo;
class QPushButton;
class PreviewPageArea;

// The print preview: the job's page drawn by the view's OnPrint, scaled to the
// window, with the framework's buttons: Print..., Next Page, Prev Page, One
// Page / Two Page, Zoom In, Zoom Out, Close (Page Down, Page Up and Esc too).
// It is modal over the frame, so the board rests while it is open.
class PreviewWindow : public CentredDialog<QDialog>, private AfxPreviewControl
{
public:
    PreviewWindow(CView* view, CPrintInfo* info, QWidget* parent);
    // True when the user chose Print... from the preview.
    bool Run();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Command(const char* name) override;
    int PagesShown() const override { return m_pages; }
    int ZoomLevel() const override { return m_zoom; }
    unsigned PagePixel(int x, int y) const override;

    void Render();
    // The page at its shown size, its top left corner at the painter's origin.
    void PaintPage(QPainter& painter) const;
    void UpdateButtons();

    CView* m_pView;
    CPrintInfo* m_pInfo;
    int m_pages;
    int m_zoom = 0;  // 0 fits the page to the window; each level doubles
    bool m_print = false;
    double m_scale = 1.0;
    CRect m_sheet;  // the sheet, in the page's device units
    std::unique_ptr<CPageDC> m_dc;  // the page as recorded, played whenever it is shown
    QSize m_pageSize;               // the page at its shown size
    PreviewPageArea* m_scroll = nullptr;
    QPushButton* m_pagesButton = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
};
