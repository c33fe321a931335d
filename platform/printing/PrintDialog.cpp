#include "PrintDialog.h"

#include "Catalogue.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QLineEdit* FileNameEdit(QPrintDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
}

bool Writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// A name typed for the file, made absolute as the page's write takes it:
// against the home folder, where Qt's dialog has always written a name
// without a folder; "~/" is the home folder too, as in a shell.
QString AbsoluteOutputName(const QString& typed)
{
    const QString home = QDir::homePath();
    if (typed == QLatin1String("~"))
        return home;
    if (typed.startsWith(QLatin1String("~/")))
        return home + typed.mid(1);
    if (QDir::isRelativePath(typed))
        return home + QLatin1Char('/') + typed;
    return typed;
}

}  // namespace

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent) : CentredDialog<QPrintDialog>(printer, parent)
{
    // Our check goes before Qt's, and for a file stands in for its file
    // check: Qt's other checks still run, with the file name's field out of
    // their way for that moment. Should a later Qt connect the buttons
    // otherwise, its own check stays.
    auto* buttons = findChild<QDialogButtonBox*>();
    if (buttons && QObject::disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            if (!OutputFileUsable())
                return;
            QLineEdit* edit = FileNameEdit(*this);
            const bool toFile = edit && edit->isEnabled();
            if (toFile)
                edit->setEnabled(false);
            QMetaObject::invokeMethod(this, "_q_checkFields", Qt::DirectConnection);
            if (toFile)
                edit->setEnabled(true);
        });
}

bool PrintDialog::OutputFileUsable()
{
    QLineEdit* edit = FileNameEdit(*this);
    if (!edit || !edit->isEnabled())
        return true;  // a printer, not a file
    const QString typed = edit->text().trimmed().isEmpty() ? QString() : edit->text();
    const QString path = typed.isEmpty() ? QString() : AbsoluteOutputName(typed);
    if (!path.isEmpty())
        edit->setText(path);  // the file the question and the write are about
    const auto refuse = [this](const QString& why) {
        QMessageBox::warning(this, windowTitle(), why);
        return false;
    };
    const QString notWritable =
        QPrintDialog::tr("File %1 is not writable.\nPlease choose a different file name.").arg(path);
    if (path.isEmpty())
        return refuse(notWritable);
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
    {
        // A new file: its folder must be there and take it.
        const QString folder = QFileInfo(path).absolutePath();
        return QFileInfo(folder).isDir() && Writable(folder) ? true : refuse(notWritable);
    }
    if (S_ISDIR(info.st_mode))
        return refuse(QPrintDialog::tr("%1 is a directory.\nPlease choose a different file name.").arg(path));
    if (!S_ISREG(info.st_mode))
        return refuse(QString::fromUtf8(text::Tr("%1 is not a regular file.\nPlease choose a different file name.")).arg(path));
    // The page replaces the file (through a link, the file it names) by way
    // of a temporary file beside it, so that folder must take one; a file
    // made read-only stays as its owner wants it.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (!Writable(path) || !Writable(QFileInfo(target.isEmpty() ? path : target).absolutePath()))
        return refuse(notWritable);
    return QMessageBox::question(this, windowTitle(),
                                 QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?").arg(path),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
