// The print job through the real framework, into a PDF file: the one-page job,
// a cancelled dialog, Cancel in the "Printing" box, the direct command,
// bounded memory for huge paper, the preview and the preview's page count in
// the profile.
#include "CPrintInfo.h"
#include "CWinApp.h"
#include "ViewFactory.h"
#include "ViewHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct TestApp : CWinApp
{
};

// Runs a print command as a program started to print runs it, and gives the
// status that program would end with: 0 only when the page was printed.
int PrintStatus(CView& view, UINT command)
{
    TestApp app;
    CCommandLineInfo shell;
    shell.m_nShellCommand = CCommandLineInfo::FilePrint;
    app.m_pCmdInfo = &shell;
    view.OnCmdMsg(command, TRUE);
    return app.m_nExitCode;
}

class PrintJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("pravell-print-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        pdf = (dir / "page.pdf").string();
    }
    void TearDown() override
    {
        AfxTestPrintToPdf("");
        fs::remove_all(dir);
    }
    std::string Head()
    {
        std::ifstream in(pdf, std::ios::binary);
        std::string head(5, '\0');
        in.read(head.data(), 5);
        return in ? head : std::string();
    }
    fs::path dir;
    std::string pdf;
};

TEST_F(PrintJob, OnePageJobWithTheDialog)
{
    ViewHarness h(kPravell4);
    CPravellView& v = h.View();
    AfxTestPrintToPdf(pdf.c_str(), "Letter", true, 150);
    int dialogs = 0;
    h.seams.printDialog = [&] {
        ++dialogs;
        return true;
    };

    CPrintInfo info;
    ASSERT_TRUE(v.OnPreparePrinting(&info));
    EXPECT_EQ(info.m_pPD->m_pd.nMinPage, 1);
    EXPECT_EQ(info.m_pPD->m_pd.nMaxPage, 1);
    EXPECT_EQ(info.m_nNumPreviewPages, 1u);
    EXPECT_EQ(info.m_rectDraw, CRect(0, 0, 1650, 1275)) << "Letter landscape at 150 dpi, in device units";
    EXPECT_EQ(dialogs, 1);

    const int status = PrintStatus(v, ID_FILE_PRINT);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(Head(), "%PDF-");
    EXPECT_EQ(status, 0) << "reported as printed";
}

TEST_F(PrintJob, CancelledDialogPrintsNothingAndChangesNothing)
{
    ViewHarness h(kPravell6);
    CPravellView& v = h.View();
    AfxTestPrintToPdf(pdf.c_str());
    h.seams.printDialog = [] { return false; };
    const std::vector<int> letters(v.Puzzle().m_nLetterAt, v.Puzzle().m_nLetterAt + 17);
    EXPECT_NE(PrintStatus(v, ID_FILE_PRINT), 0) << "reported as not printed";
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(std::vector<int>(v.Puzzle().m_nLetterAt, v.Puzzle().m_nLetterAt + 17), letters);
    EXPECT_EQ(v.Printing().m_bPagePensMade, 0) << "no page was drawn";
    EXPECT_TRUE(h.events.size() == 2u) << "start sound and welcome only, no message";
}

TEST_F(PrintJob, CancelInThePrintingBoxStopsTheJob)
{
    ViewHarness h(kPravell4);
    CPravellView& v = h.View();
    AfxTestPrintToPdf(pdf.c_str(), "Letter", true, 150);
    const std::vector<int> letters(v.Puzzle().m_nLetterAt, v.Puzzle().m_nLetterAt + 17);
    const std::size_t events = h.events.size();

    // Left alone, the box tells what goes where and the page is printed.
    std::string shown;
    int chances = 0;
    h.seams.printingBox = [&](AfxPrintingBoxControl& box) {
        ++chances;
        shown = box.Text().GetString();
    };
    const int status = PrintStatus(v, ID_FILE_PRINT_DIRECT);
    EXPECT_GE(chances, 1);
    EXPECT_EQ(shown.rfind("Printing\n", 0), 0u) << shown;
    EXPECT_NE(shown.find("on the " + pdf), std::string::npos) << shown;
    EXPECT_NE(shown.find("Page 1"), std::string::npos) << shown;
    EXPECT_EQ(status, 0) << "reported as printed";
    ASSERT_EQ(Head(), "%PDF-");
    fs::remove(pdf);

    // Pressed at its first chance: nothing reaches the printer, nothing is
    // reported as printed, and the game is as it was.
    h.seams.printingBox = [](AfxPrintingBoxControl& box) { box.PressCancel(); };
    EXPECT_NE(PrintStatus(v, ID_FILE_PRINT_DIRECT), 0) << "reported as not printed";
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(std::vector<int>(v.Puzzle().m_nLetterAt, v.Puzzle().m_nLetterAt + 17), letters);
    EXPECT_EQ(h.events.size(), events) << "a cancelled job is no error: no message";
}

TEST_F(PrintJob, DirectCommandNeedsNoDialog)
{
    ViewHarness h(kPravell4);
    AfxTestPrintToPdf(pdf.c_str(), "A4", false, 150);
    int dialogs = 0;
    h.seams.printDialog = [&] {
        ++dialogs;
        return false;
    };
    h.View().OnCmdMsg(ID_FILE_PRINT_DIRECT, TRUE);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(Head(), "%PDF-");
}

TEST_F(PrintJob, AnyPaperFitsInBoundedMemory)
{
    // A0 at 1200 dpi is about 2.2 billion pixels at full resolution.
    const int width = 39732, height = 56173;
    const double scale = AfxPageSurfaceScale(width, height);
    EXPECT_LT(scale, 1.0);
    EXPECT_LE(scale * width * scale * height, 36.5e6);
    EXPECT_EQ(AfxPageSurfaceScale(6600, 5100), 1.0) << "Letter at 600 dpi is drawn at full resolution";

    ViewHarness h(kPravell4);
    AfxTestPrintToPdf(pdf.c_str(), "A0", false, 1200);
    EXPECT_EQ(PrintStatus(h.View(), ID_FILE_PRINT_DIRECT), 0) << "reported as printed";
    EXPECT_EQ(Head(), "%PDF-");
}

TEST_F(PrintJob, PreviewShowsTheSheetWithThePrintableAreaOnIt)
{
    // A printer that prints half an inch in from every edge of Letter paper,
    // at 300 dpi: a printable area of 3000 x 2250 dots, the unit 3000 / 79.
    ViewHarness h(kPravell4);
    CPravellView& v = h.View();
    SolveByDrop(v);
    AfxTestPrintToPdf(pdf.c_str(), "Letter", true, 300, 36);
    CRect drawn;
    unsigned margin = 0, off = 0, frame = 0, inside = 0;
    h.seams.preview = [&](AfxPreviewControl& preview) {
        const int u = 3000 / 79, left = (3000 - 79 * u) / 2;
        margin = preview.PagePixel(-100, 1000);  // on the sheet, outside the printable area
        off = preview.PagePixel(-200, 1000);     // beyond the sheet's edge
        frame = preview.PagePixel(left, 1125);
        inside = preview.PagePixel(left + 20, 1125);
        preview.Command("close");
    };
    v.OnCmdMsg(ID_FILE_PRINT_PREVIEW, TRUE);
    EXPECT_EQ(margin, RGB(255, 255, 255)) << "the sheet's margin";
    EXPECT_EQ(off, 0xFFFFFFFFu) << "nothing beyond the sheet";
    EXPECT_EQ(frame, RGB(255, 0, 0)) << "the board's frame where the printable area puts it";
    EXPECT_NE(inside, RGB(255, 0, 0));
}

TEST_F(PrintJob, PreviewShowsThePageAndRemembersItsPageCount)
{
    const std::string config = (dir / "config").string();
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    {
        TestApp app;
        app.m_pszAppName = "PravellTest";
        app.LoadStdProfileSettings(0);
        EXPECT_EQ(app.m_nNumPreviewPages, 0);

        ViewHarness h(kPravell4);
        CPravellView& v = h.View();
        SolveByDrop(v);  // the picture page
        AfxTestPrintToPdf(pdf.c_str(), "Letter", true, 300);
        std::vector<int> shown;
        unsigned frame = 0;
        h.seams.preview = [&](AfxPreviewControl& preview) {
            shown.push_back(preview.PagesShown());
            const CRect page(0, 0, 3300, 2550);
            const int u = std::min(page.right / 79, page.bottom / 60);
            frame = preview.PagePixel((page.right - 79 * u) / 2, page.bottom / 2);
            preview.Command("pages");
            shown.push_back(preview.PagesShown());
            preview.Command("zoomin");
            shown.push_back(preview.ZoomLevel());
            preview.Command("close");
        };
        v.OnCmdMsg(ID_FILE_PRINT_PREVIEW, TRUE);
        EXPECT_EQ(shown, (std::vector<int>{1, 2, 1}));
        EXPECT_EQ(frame, RGB(255, 0, 0)) << "the preview shows the picture page's frame";
        EXPECT_FALSE(fs::exists(pdf)) << "a preview prints nothing";
        EXPECT_EQ(app.m_nNumPreviewPages, 2);
        app.ExitInstance();
    }
    {
        TestApp again;
        again.m_pszAppName = "PravellTest";
        again.LoadStdProfileSettings(0);
        EXPECT_EQ(again.m_nNumPreviewPages, 2) << "read back at the next start";
        // A damaged profile reads as no choice at all.
        std::ofstream(again.GetProfilePath().GetString()) << "\x01\x02[[[Settings\nPreviewPages=banana\n";
        again.LoadStdProfileSettings(0);
        EXPECT_EQ(again.m_nNumPreviewPages, 0);
    }
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
