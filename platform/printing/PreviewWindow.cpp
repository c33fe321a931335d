#include "PreviewWindow.h"

#include "CDC.h"
#include "CPrintInfo.h"
#include "CView.h"
#include "CWinApp.h"
#include "DialogOverFrame.h"
#include "PageRecording.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
std::function<void(AfxPreviewControl&)> g_previewHook;
constexpr int kMaxZoom = 3;
}  // namespace

// Shows the page where it is, with the second page of a two-page view (the
// job has one) as a blank sheet beside it: painted from the page image
// itself, never a copy of it, which at 4K is some 12 MB a copy.
class PreviewCanvas : public QWidget
{
public:
    PreviewCanvas()
    {
        setBackgroundRole(QPalette::Dark);
        setAutoFillBackground(true);
    }

    void Show(const QImage* page, int pages)
    {
        m_page = page;
        m_pages = pages;
        const int gap = page->width() / 20;
        resize(page->width() * pages + gap * (pages - 1), page->height());
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!m_page)
            return;
        QPainter painter(this);
        painter.drawImage(event->rect(), *m_page, event->rect());
        if (m_pages == 2)
        {
            const int gap = m_page->width() / 20;
            painter.fillRect(m_page->width() + gap, 0, m_page->width(), m_page->height(), Qt::white);
        }
    }

private:
    const QImage* m_page = nullptr;
    int m_pages = 1;
};

void AfxSetPreviewHook(std::function<void(AfxPreviewControl&)> hook)
{
    g_previewHook = std::move(hook);
}

PreviewWindow::PreviewWindow(CView* view, CPrintInfo* info, QWidget* parent)
    : CentredDialog<QDialog>(parent)
    , m_pView(view)
    , m_pInfo(info)
    , m_pages(info->m_nNumPreviewPages == 2 ? 2 : 1)
{
    setWindowTitle(QString::fromLocal8Bit(AfxGetAppName()) + QStringLiteral(" - Print Preview"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto button = [&](const char* text, const char* command) {
        auto* b = new QPushButton(QString::fromLatin1(text));
        b->setAutoDefault(false);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, command] { Command(command); });
        return b;
    };
    button("&Print...", "print");
    button("&Next Page", "next")->setEnabled(false);  // the job has one page
    button("Pre&v Page", "prev")->setEnabled(false);
    m_pagesButton = button("&Two Page", "pages");
    m_zoomIn = button("Zoom &In", "zoomin");
    m_zoomOut = button("Zoom &Out", "zoomout");
    button("&Close", "close");
    bar->addStretch();
    layout->addLayout(bar);
    m_scroll = new QScrollArea;
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_canvas = new PreviewCanvas;
    m_scroll->setWidget(m_canvas);
    layout->addWidget(m_scroll, 1);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 0.9);
    UpdateButtons();
}

bool PreviewWindow::Run()
{
    if (g_previewHook)
        QTimer::singleShot(0, this, [this] { g_previewHook(*this); });
    Render();
    ExecOverFrame(*this);
    return m_print;
}

void PreviewWindow::Command(const char* name)
{
    const std::string command(name);
    if (command == "print")
    {
        m_print = true;
        accept();
    }
    else if (command == "close")
        reject();
    else if (command == "pages")
    {
        m_pages = m_pages == 1 ? 2 : 1;
        // The framework remembers the choice in its profile at exit.
        if (CWinApp* app = AfxGetApp())
        {
            app->m_nNumPreviewPages = m_pages;
            app->m_bPreviewPagesChanged = true;
        }
        m_pInfo->m_nNumPreviewPages = static_cast<UINT>(m_pages);
        Render();
    }
    else if (command == "zoomin" && m_zoom < kMaxZoom)
    {
        ++m_zoom;
        Render();
    }
    else if (command == "zoomout" && m_zoom > 0)
    {
        --m_zoom;
        Render();
    }
    UpdateButtons();
}

void PreviewWindow::UpdateButtons()
{
    m_pagesButton->setText(m_pages == 1 ? QStringLiteral("&Two Page") : QStringLiteral("&One Page"));
    m_zoomIn->setEnabled(m_zoom < kMaxZoom);
    m_zoomOut->setEnabled(m_zoom > 0);
}

void PreviewWindow::Render()
{
    const CRect& area = m_pInfo->m_rectDraw;
    if (area.Width() <= 0 || area.Height() <= 0)
        return;
    // The whole sheet, the printable area on it where the printer puts it.
    m_sheet = m_pInfo->m_rectPaper.Width() > 0 ? m_pInfo->m_rectPaper : area;
    const CRect& page = m_sheet;
    // Fit the pages shown side by side into the window, then zoom.
    const QSize room = m_scroll->viewport()->size() - QSize(24, 24);
    const double fitWidth = static_cast<double>(std::max(room.width(), 100)) / (page.Width() * m_pages + (m_pages - 1) * page.Width() / 20.0);
    const double fitHeight = static_cast<double>(std::max(room.height(), 100)) / page.Height();
    m_scale = std::min(fitWidth, fitHeight) * (1 << m_zoom);

    // The view draws the page in the printer's own units, recorded as the
    // printer gets it; the preview plays the same recording at its scale.
    CPageDC dc(area.Width(), area.Height(), m_pInfo->m_nDeviceDpi);
    m_pView->OnBeginPrinting(&dc, m_pInfo);
    m_pView->OnPrint(&dc, m_pInfo);
    m_pView->OnEndPrinting(&dc, m_pInfo);
    // The old page goes before the new one is made: never two at once.
    m_page = QImage();
    m_page = QImage(std::max(1, static_cast<int>(page.Width() * m_scale)),
                    std::max(1, static_cast<int>(page.Height() * m_scale)), QImage::Format_RGB32);
    m_page.fill(Qt::white);
    {
        QPainter painter(&m_page);
        // Aliased, as the game draws everywhere: only the page's own colours.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(m_scale, m_scale);
        painter.translate(-page.left, -page.top);
        dc.Recording().Play(painter, Ink::AsIs(m_scale));
        if (!(page == area))
        {
            // Where the printer can print, on a sheet that it cannot fill.
            painter.resetTransform();
            painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
            painter.drawRect(QRectF(-page.left * m_scale, -page.top * m_scale, area.Width() * m_scale - 1,
                                    area.Height() * m_scale - 1));
        }
    }
    m_canvas->Show(&m_page, m_pages);
}

unsigned PreviewWindow::PagePixel(int x, int y) const
{
    const QPoint p(static_cast<int>((x - m_sheet.left) * m_scale), static_cast<int>((y - m_sheet.top) * m_scale));
    if (!m_page.valid(p))
        return 0xFFFFFFFF;
    const QRgb c = m_page.pixel(p);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        Render();
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Escape:
        Command("close");
        return;
    case Qt::Key_PageDown:
        Command("next");
        return;
    case Qt::Key_PageUp:
        Command("prev");
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
