#include "PreviewWindow.h"

#include "Catalogue.h"

#include "CDC.h"
#include "CPrintInfo.h"
#include "CView.h"
#include "CWinApp.h"
#include "Desktop.h"
#include "PageRecording.h"
#include "PreviewPageArea.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
constexpr int kMaxZoom = 3;
}  // namespace


PreviewWindow::PreviewWindow(CView* view, CPrintInfo* info, QWidget* parent)
    : CentredDialog<QDialog>(parent)
    , m_pView(view)
    , m_pInfo(info)
    , m_pages(info->m_nNumPreviewPages == 2 ? 2 : 1)
{
    setWindowTitle(QString::fromUtf8(text::Fill(text::Tr("{program} - Print Preview"), {{"program", AfxGetAppName()}})));
    // The page area reaches the window's sides and bottom, and the window
    // paints only around it (paintEvent): Qt's buffer of the window then
    // holds just the button bar, since every row that the window painted a
    // margin of would be a row of that buffer in memory.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), style()->pixelMetric(QStyle::PM_LayoutTopMargin),
                            style()->pixelMetric(QStyle::PM_LayoutRightMargin), style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
    auto button = [&](const char* text, const char* command) {
        auto* b = new QPushButton(QString::fromUtf8(text::Tr(text)));
        b->setAutoDefault(false);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, command] { Command(command); });
        return b;
    };
    button(N_("&Print..."), "print");
    button(N_("&Next Page"), "next")->setEnabled(false);  // the job has one page
    button(N_("Pre&v Page"), "prev")->setEnabled(false);
    m_pagesButton = button(N_("&Two Page"), "pages");
    m_zoomIn = button(N_("Zoom &In"), "zoomin");
    m_zoomOut = button(N_("Zoom &Out"), "zoomout");
    button(N_("&Close"), "close");
    bar->addStretch();
    layout->addLayout(bar);
    m_scroll = new PreviewPageArea;
    m_scroll->OnRoomChanged([this] {
        if (isVisible())
            Render();
    });
    layout->addWidget(m_scroll, 1);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 0.9);
    UpdateButtons();
}

bool PreviewWindow::Run()
{
    if (const auto& drive = AfxActiveSeams().preview)
        QTimer::singleShot(0, this, [this, drive] { drive(*this); });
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
    m_pagesButton->setText(QString::fromUtf8(m_pages == 1 ? text::Tr("&Two Page") : text::Tr("&One Page")));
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
    // printer gets it; the preview plays the same recording at its scale,
    // into whatever part of the page is being shown. No picture of the page
    // is kept: at 4K one would be some 12 MB.
    m_dc.reset();
    m_dc = std::make_unique<CPageDC>(area.Width(), area.Height(), m_pInfo->m_nDeviceDpi);
    m_pView->OnBeginPrinting(m_dc.get(), m_pInfo);
    m_pView->OnPrint(m_dc.get(), m_pInfo);
    m_pView->OnEndPrinting(m_dc.get(), m_pInfo);
    m_pageSize = QSize(std::max(1, static_cast<int>(page.Width() * m_scale)),
                       std::max(1, static_cast<int>(page.Height() * m_scale)));
    m_scroll->SetPage(m_pageSize, m_pages, [this](QPainter& painter) { PaintPage(painter); });
}

void PreviewWindow::PaintPage(QPainter& painter) const
{
    if (!m_dc)
        return;
    const CRect& area = m_pInfo->m_rectDraw;
    const CRect& page = m_sheet;
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), m_pageSize), Qt::IntersectClip);
    painter.fillRect(QRect(QPoint(0, 0), m_pageSize), Qt::white);
    // Aliased, as the game draws everywhere: only the page's own colours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.save();
    painter.scale(m_scale, m_scale);
    painter.translate(-page.left, -page.top);
    m_dc->Recording().Play(painter, Ink::AsIs(m_scale));
    painter.restore();
    if (!(page == area))
    {
        // Where the printer can print, on a sheet that it cannot fill.
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
        painter.drawRect(QRectF(-page.left * m_scale, -page.top * m_scale, area.Width() * m_scale - 1,
                                area.Height() * m_scale - 1));
    }
    painter.restore();
}


unsigned PreviewWindow::PagePixel(int x, int y) const
{
    const QPoint p(static_cast<int>((x - m_sheet.left) * m_scale), static_cast<int>((y - m_sheet.top) * m_scale));
    if (!QRect(QPoint(0, 0), m_pageSize).contains(p) || !m_dc)
        return 0xFFFFFFFF;
    // The one pixel, played as the page area plays it.
    QImage one(1, 1, QImage::Format_RGB32);
    {
        QPainter painter(&one);
        painter.translate(-p.x(), -p.y());
        PaintPage(painter);
    }
    const QRgb c = one.pixel(0, 0);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

void PreviewWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region().subtracted(QRegion(m_scroll->geometry())));
    painter.fillRect(rect(), palette().color(QPalette::Window));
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
