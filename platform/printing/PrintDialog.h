#pragma once

// Private to the platform layer: includes Qt.

#include "Desktop.h"

#include <QPrintDialog>

// Qt's print dialog, centred over the frame, with our own check of a "Print
// to File" target in place of Qt's. Qt's check asks about a relative name in
// the working folder, creates and deletes a probe file there, and then the
// page is written to that name in the home folder: the question, the check
// and the write each saw another file. Ours makes the name absolute first, by
// the rule the write follows (against the home folder; "~/" is the home
// folder too), shows it so in the dialog, and asks about that file, creating
// nothing. It refuses a folder, a target that is not a regular file (a named
// pipe, whose opening would wait for a reader and hold the program) and a
// place that cannot be written, with a warning, and replaces an existing file
// only once the player has said yes to it.
class PrintDialog : public CentredDialog<QPrintDialog>
{
public:
    PrintDialog(QPrinter* printer, QWidget* parent);

private:
    // False when the player must choose again (told why, or having said no
    // to replacing the file).
    bool OutputFileUsable();
};
