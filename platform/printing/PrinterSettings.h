#pragma once

// Private to the platform layer: includes Qt.

#include "CupsJob.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <atomic>
#include <optional>

// The printer every job uses, carrying the user's choices (the printer, the
// paper, the orientation) from one job to the next. The print
// service holds the one the program uses.
class PrinterSettings
{
public:
    // Made on first use, which asks CUPS for its default printer without a
    // deadline: call it only once CUPS has answered FindCupsPrinters, or when
    // a file is the destination, and never once it is Stuck(). It is never
    // destroyed: a thread left stuck in one of its calls may still hold it.
    QPrinter& Printer();

    // The printer object was left waiting in a call into CUPS that never came
    // back (on a thread of its own): it must not be touched again in this run.
    void MarkStuck();
    bool Stuck() const { return m_stuck; }

    // Points the printer at the queue the user chose in Print Setup while
    // CUPS still has it, or else CUPS's default queue; paper and orientation
    // stay as chosen. False when there is none.
    bool UseDefaultPrinter(const CupsPrinters& cups);
    // Points the printer at this queue (one CUPS has), with Print Setup's paper
    // and orientation, and its page's printable area as the printer reports it.
    void UsePrinter(const QString& name);
    // After the print dialog: its printer, orientation and paper are this job's.
    // Only where the dialog put back the printer's own default paper, as Qt's
    // dialog does whatever the printer had, does Print Setup's paper stay. The
    // printable area is the printer's again (the dialog sets Qt's 10 points).
    // Print Setup's choices remain the default for the next job.
    void TakeDialogChoices(const QPageLayout& before);
    // Print Setup's choices of printer and of page (paper, orientation, and
    // margins where the page is printed only inside them), for the jobs that
    // follow.
    void SetChosenPrinter(const QString& name);
    void SetChosenPage(const QPageLayout& page);
    // Points the printer at a PDF file, written at this resolution on this
    // page (printed inside its margins; none is the whole sheet), in place of
    // any queue. A file needs no print service.
    void UseFile(const QString& pdfPath, int dpi, const QPageLayout& page);

    // The preview needs a page even on a desktop without printers, or with a
    // print service that does not answer: the locale's usual paper, drawn as
    // for a 600 dpi printer. No printer object is involved.
    static QPageLayout StandInPage();
    static constexpr int kStandInDpi = 600;

private:
    QPrinter* m_printer = nullptr;
    QString m_chosenPrinter;
    std::optional<QPageLayout> m_chosenPage;
    std::atomic<bool> m_stuck{false};
};
