// A PDF file as a page's destination (the print dialog's Print to File):

#include "Catalogue.h"
// the page written whole, or nothing changed there.
#include "PageDestination.h"

#include "CWinApp.h"
#include "PageFile.h"
#include "PrintingBox.h"

#include <QString>

#include <string>

namespace {

class FileDestination : public PageDestination
{
public:
    explicit FileDestination(std::string path) : m_path(std::move(path)) {}

    BOOL Deliver(std::vector<char> pdf, PrintingBox& box) override
    {
        box.HandOver(QString::fromUtf8(text::Tr("Page 1, written to the file")));
        std::string problem;
        if (WritePageFile(m_path, std::string(pdf.begin(), pdf.end()), problem))
            return TRUE;
        AfxMessageBox(text::Fill(text::Tr("The page could not be written to the file.\n\n{why}"), {{"why", problem}}).c_str());
        return FALSE;
    }

private:
    std::string m_path;
};

}  // namespace

std::unique_ptr<PageDestination> MakeFileDestination(const QString& path)
{
    return std::make_unique<FileDestination>(path.toLocal8Bit().toStdString());
}
