#include "AfxSeams.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "Desktop.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A text taller than the screen has room for (a long translation of the
// welcome text on a small screen) scrolls inside the box, so that the box
// and its button stay on the screen.
void FitTextToScreen(QMessageBox& box)
{
    QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : QGuiApplication::primaryScreen();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!screen || !label || !grid)
        return;
    // The caption, the button's row and the margins take about this much.
    const int room = screen->availableGeometry().height() - 6 * box.fontMetrics().height() - 48;
    const QSize text = label->sizeHint();
    if (text.height() <= room || room <= 0)
        return;
    const int at = grid->indexOf(label);
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(label);
    scroll->setWidgetResizable(true);
    scroll->setFixedSize(text.width() + scroll->verticalScrollBar()->sizeHint().width() + 4, room);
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
