#pragma once

// Private to the platform layer: includes Qt.

#include "DialogOverFrame.h"

#include <QPrintDialog>

// Qt's print dialog, centred over the frame, that refuses a "Print to File"
// target which is neither a file nor a folder (a named pipe, a device) with
// a warning, as it refuses a folder. Qt's own check opens the target to see
// whether it can be written, and opening a pipe waits for a reader, which
// would hold the whole program.
class PrintDialog : public CentredDialog<QPrintDialog>
{
public:
    PrintDialog(QPrinter* printer, QWidget* parent);

private:
    bool OutputFileUsable();
};
