#include "AfxSeams.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "Desktop.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The text in a pane of its own, as wide as its longest line up to about
// eighty characters (the program's own texts are wrapped at 75) and never
// wider than the screen, a longer line wrapped there: Qt's box would wrap
// the text again at half a small screen's width (a translation of the
// welcome text at 800x600 then ran off the screen). A text taller than the
// screen has room for scrolls, so that the box and its button stay on the
// screen. Qt's own label goes: the box would turn its wrapping off and on
// again as it sizes itself; the box's text stays what screen readers read.
void FitTextToScreen(QMessageBox& box)
{
    QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : QGuiApplication::primaryScreen();
    auto* qtLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!screen || !qtLabel || !grid)
        return;
    // The caption, the button's row, the frame and the margins take about this much.
    const QFontMetrics metrics(qtLabel->font());
    const QRect screenRoom = screen->availableGeometry();
    const int roomHeight = screenRoom.height() - 6 * metrics.height() - 48;
    const int roomWidth = std::min(screenRoom.width() - 4 * metrics.height() - 48, 80 * metrics.averageCharWidth());
    if (roomHeight <= 0 || roomWidth <= 0)
        return;
    auto* label = new QLabel(qtLabel->text(), &box);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(qtLabel->textInteractionFlags());
    label->setContentsMargins(qtLabel->contentsMargins());
    label->setFont(qtLabel->font());  // a message box's face, where the desktop has one of its own
    label->ensurePolished();
    const QSize natural = QFontMetrics(label->font()).size(0, qtLabel->text()) + QSize(4, 2);
    const int width = std::min(natural.width(), roomWidth);
    const int height = label->heightForWidth(width);
    const int at = grid->indexOf(qtLabel);
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    grid->removeWidget(qtLabel);
    qtLabel->hide();
    auto* scroll = new QScrollArea(&box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(label);
    scroll->setWidgetResizable(true);
    // The bar only where the text is taller than the room: a bar that came
    // and went with the wrapping would take the width the text was measured at.
    const bool tall = height > roomHeight;
    scroll->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int bar = tall ? scroll->verticalScrollBar()->sizeHint().width() : 0;
    scroll->setFixedSize(width + bar, std::min(height, roomHeight));
    grid->addWidget(scroll, row, column, rows, columns);
}

}  // namespace

int AfxMessageBox(const char* text, UINT, UINT)
{
    const CString caption = AfxGetAppName();
    // Whatever the views have drawn so far is put on the screen first, so a
    // box raised in the middle of a paint stands over the board, not a blank.
    CView::ModalBoxInPaint paintWaits;
    if (const auto& answer = AfxActiveSeams().messageBox)
        return answer(CString(text), caption);
    if (!QApplication::instance())
        return IDOK;

    QWidget* parent = nullptr;
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        parent = app->m_pMainWnd->Widget();
    CentredDialog<QMessageBox> box(parent);
    box.setWindowTitle(QString::fromUtf8(caption.GetString()));
    box.setText(QString::fromUtf8(text ? text : ""));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.addButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    FitTextToScreen(box);
    ExecOverFrame(box);
    return IDOK;
}
