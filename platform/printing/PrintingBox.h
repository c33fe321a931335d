#pragma once

// Private to the platform layer: includes Qt.

#include "AfxSeams.h"
#include "Desktop.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;

// The framework's "Printing" box: what is printed, where, which page, and a
// way to stop it until the page is handed to the printer.
class PrintingBox : public CentredDialog<QDialog>, private AfxPrintingBoxControl
{
public:
    PrintingBox(const QString& title, const QString& printer, QWidget* parent);
    // Whether the user pressed Cancel; lets a click reach the button first.
    bool Cancelled();
    // Once the printer has the whole page it cannot be taken back, so from
    // then on Cancel would only pretend; the box says what is happening.
    void HandOver(const QString& what);
    void Say(const QString& what);

protected:
    // Esc or the window's close button: Cancel while it works, else nothing.
    void reject() override;

private:
    void PressCancel() override;
    CString Text() const override;

    std::vector<QLabel*> m_labels;
    QPushButton* m_cancel = nullptr;
    bool m_cancelled = false;
};
