#include "PrintingBox.h"

#include "Catalogue.h"

#include "CWinApp.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PrintingBox::PrintingBox(const QString& title, const QString& printer, QWidget* parent)
    : CentredDialog<QDialog>(parent)
{
    setWindowTitle(QString::fromUtf8(AfxGetAppName()));
    // Its caption is the program's, as a message box's is; the role tells
    // them apart for tools that watch the screen (and for tests).
    setWindowRole(QStringLiteral("printing"));
    auto* layout = new QVBoxLayout(this);
    for (const QString& line :
         {QString::fromUtf8(text::Tr("Printing")), title,
          // Translators: the printer's name follows: "on the Office Laser".
          QString::fromUtf8(text::Fill(text::Tr("on the {printer}"), {{"printer", printer.toStdString()}})),
          QString::fromUtf8(text::Tr("Page 1"))})
    {
        auto* label = new QLabel(line);
        m_labels.push_back(label);
        layout->addWidget(label);
    }
    m_cancel = new QPushButton(QString::fromUtf8(text::Tr("Cancel")));
    layout->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
    // Shown without a loop of its own, but modal: while the job runs the
    // board and its menus take no input, so nothing starts a second job or
    // changes the game under the page being printed.
    setModal(true);
}

bool PrintingBox::Cancelled()
{
    if (const auto& watch = AfxActiveSeams().printingBox)
        watch(*this);
    // Let the user's click reach the Cancel button between the steps of the job.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    return m_cancelled;
}

void PrintingBox::HandOver(const QString& what)
{
    m_cancel->setEnabled(false);
    m_labels.back()->setText(what);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PrintingBox::Say(const QString& what)
{
    m_labels.back()->setText(what);
}

void PrintingBox::reject()
{
    if (m_cancel->isEnabled())
        m_cancel->click();
}

void PrintingBox::PressCancel()
{
    m_cancel->click();
}

CString PrintingBox::Text() const
{
    QStringList lines;
    for (const QLabel* label : m_labels)
        lines << label->text();
    return CString(lines.join(QLatin1Char('\n')).toLocal8Bit().toStdString());
}
