#include "PrintDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>

#include <sys/stat.h>

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent) : CentredDialog<QPrintDialog>(printer, parent)
{
    // Our check goes before Qt's: its slot is called only once ours passed.
    // Should a later Qt connect the buttons otherwise, its own check stays.
    auto* buttons = findChild<QDialogButtonBox*>();
    if (buttons && QObject::disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            if (OutputFileUsable())
                QMetaObject::invokeMethod(this, "_q_checkFields");
        });
}

bool PrintDialog::OutputFileUsable()
{
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!edit || !edit->isEnabled())
        return true;  // a printer, not a file
    QString path = edit->text();
    if (QDir::isRelativePath(path))
        path = QDir::homePath() + QDir::separator() + path;
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
        return true;
    QMessageBox::warning(this, windowTitle(),
                         tr("%1 is not a regular file.\nPlease choose a different file name.").arg(edit->text()));
    return false;
}
