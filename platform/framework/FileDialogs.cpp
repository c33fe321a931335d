// The framework's open and save commands: a file dialog, then the document.
#include "AfxSeams.h"
#include "Catalogue.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "Desktop.h"
#include "PathNames.h"

#include <QFileDialog>

namespace {

// "All Files": on Linux "*.*" would hide every name without a dot, so the
// pattern is "*"; the box lists every file.
const char* const kAllFiles = N_("All Files (*)");

CString AskForFile(bool save)
{
    if (const auto& choose = AfxActiveSeams().fileDialog)
        return choose(save);
    CWinApp* app = AfxGetApp();
    QWidget* parent = app && app->m_pMainWnd ? app->m_pMainWnd->Widget() : nullptr;
    CentredDialog<QFileDialog> dialog(parent, QString::fromUtf8(save ? text::Tr("Save As") : text::Tr("Open")), QString(),
                                      QString::fromUtf8(text::Tr(kAllFiles)));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (ExecOverFrame(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return CString();
    return CString(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

}  // namespace

void CWinApp::OnFileOpen()
{
    const CString path = AskForFile(false);
    if (!path.IsEmpty() && m_pTemplate)
        m_pTemplate->OpenDocumentFile(path);  // reports a file it cannot open
}

void CDocument::OnFileSave()
{
    // Always by name, through the Save As dialog, which asks before it
    // replaces a file: the document writes an empty file, and saving silently
    // over a file that was opened would throw its content away.
    const CString path = AskForFile(true);
    if (path.IsEmpty())
        return;  // cancelled: nothing written, nothing changed
    CString error;
    if (!AfxWriteEmptyFile(path, error) || !OnSaveDocument(path))
    {
        CString message;
        message.Format(text::Tr("Failed to save document.\n\n%s\n%s"), path.GetString(), error.GetString());
        AfxMessageBox(message);
        return;
    }
    SetPathName(path);
}
