#include "AfxSeams.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "Desktop.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
    box.setWindowTitle(QString::fromLocal8Bit(caption.GetString()));
    box.setText(QString::fromUtf8(text ? text : ""));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.addButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    ExecOverFrame(box);
    return IDOK;
}
