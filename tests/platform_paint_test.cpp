// The paint cycle: OnDraw on the retained surface, never nested, shown at once
// by client contexts, and visible behind a message box raised mid-paint.
#include "AfxTesting.h"
#include "CDC.h"
#include "CView.h"
#include "CWinApp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts its paints and how deeply OnDraw is nested: depth rises on entry and falls on exit, so
// maxDepth above 1 would mean OnDraw ran again from inside itself. The `during` hook runs
// mid-paint, after the red frame is drawn, so a test can act at that moment.
class ProbeView : public CView
{
public:
    void OnDraw(CDC* pDC) override
    {
        ++paints;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        // A red frame, 2 pixels wide, from (10, 10) to (60, 60); the message-box test reads (10,
        // 30) on its left edge to see whether it is shown behind the box.
        CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
        pDC->SelectObject(&pen);
        pDC->Rectangle(10, 10, 60, 60);
        // The hook runs before depth falls again, so an OnDraw it caused to run at once would push
        // maxDepth to 2.
        if (during)
            during(this);
        --depth;
    }
    int paints = 0;
    int depth = 0;
    int maxDepth = 0;
    std::function<void(ProbeView*)> during;
};

// Keeps a shown copy of the view so its pixels can be read back, shows a 200 by 150 view and pumps
// messages, so the first paint is done before each test body starts and paints begins at 1.
class PaintCycle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxTestKeepShownCopy(true);
        AfxTestShowView(&view, 200, 150);
        AfxTestPumpMessages();
    }
    void TearDown() override
    {
        // Turns the shown copy off again, so it does not carry into the next test.
        AfxTestKeepShownCopy(false);
    }
    AfxTestSeams seams;  // first, so it goes after the view
    ProbeView view;
};

TEST_F(PaintCycle, RequestsDuringAPaintAreMergedNotNested)
{
    EXPECT_EQ(view.paints, 1);
    view.during = [](ProbeView* v) {
        v->Invalidate();
        v->UpdateWindow();  // must not run OnDraw inside OnDraw
        v->Invalidate();
    };
    // Two invalidations and one UpdateWindow give a single paint: paints goes from 1 to 2, while
    // the requests the hook makes inside it are held back.
    view.Invalidate();
    view.Invalidate();
    view.UpdateWindow();
    EXPECT_EQ(view.paints, 2);
    view.during = nullptr;
    // The hook is cleared first, so this paint makes no new requests; the held requests then
    // arrive as one paint, 2 becomes 3.
    AfxTestPumpMessages();
    EXPECT_EQ(view.paints, 3) << "the requests made during the paint come as one more paint";
    EXPECT_EQ(view.maxDepth, 1);
    // A second pump must find nothing left pending.
    AfxTestPumpMessages();
    EXPECT_EQ(view.paints, 3);
}

TEST_F(PaintCycle, ClientContextShowsItsDrawingWhenReleased)
{
    {
        // The blue pixel is checked on the shown copy as soon as the context's scope ends, with no
        // pump; paints staying at 1 shows it was not done by repainting.
        CClientDC dc(&view);
        dc.SetPixel(100, 100, RGB(0, 0, 255));
    }
    EXPECT_EQ(AfxTestShownPixel(&view, 100, 100), RGB(0, 0, 255)) << "without waiting for the event loop";
    EXPECT_EQ(view.paints, 1);
}

TEST_F(PaintCycle, MessageBoxInAPaintStandsOverTheBoardDrawnSoFar)
{
    int boxes = 0;
    COLORREF behind = 0;
    // Stands in for the real box and reads the shown pixel under the frame's left edge at the
    // moment the box would appear.
    seams.messageBox = [&](const CString&, const CString&) {
        ++boxes;
        behind = AfxTestShownPixel(&view, 10, 30);
        return IDOK;
    };
    view.during = [](ProbeView*) { AfxMessageBox("Hello"); };
    view.Invalidate();
    AfxTestPumpMessages();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(behind, RGB(255, 0, 0)) << "the red frame drawn before the box";
    view.during = nullptr;
    // The count after the box; pumping again must not add a paint.
    const int paints = view.paints;
    AfxTestPumpMessages();
    EXPECT_EQ(view.paints, paints) << "dismissing the box caused another paint";
}

TEST_F(PaintCycle, MouseButtonsReachTheViewInClientPixels)
{
    // Logs D or U with x and y, and C with x alone, each entry followed by a space.
    struct Recorder : ProbeView
    {
        void OnLButtonDown(UINT, CPoint p) override { Note('D', p, true); }
        void OnLButtonUp(UINT, CPoint p) override { Note('U', p, true); }
        void OnLButtonDblClk(UINT, CPoint p) override { Note('C', p, false); }
        // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict) about
        // a literal + std::string chain here.
        void Note(char kind, CPoint p, bool withY)
        {
            log += kind;
            log += std::to_string(p.x);
            if (withY)
            {
                log += ',';
                log += std::to_string(p.y);
            }
            log += ' ';
        }
        std::string log;
    } recorder;
    // At 100 by 100, the releases at x 100 and x -1 fall outside the client area and leave nothing
    // in the log.
    AfxTestShowView(&recorder, 100, 100);
    AfxTestSendMouse(&recorder, AfxTestMouse::Press, 12, 34);
    AfxTestSendMouse(&recorder, AfxTestMouse::Release, 99, 0, 50);
    AfxTestSendMouse(&recorder, AfxTestMouse::DoubleClick, 13, 35, 100);
    AfxTestSendMouse(&recorder, AfxTestMouse::Release, 100, 50);  // outside: never seen
    AfxTestSendMouse(&recorder, AfxTestMouse::Release, -1, 50);
    EXPECT_EQ(recorder.log, "D12,34 U99,0 C13 ");

    // A double click is a second press soon after the first and near it,
    // wherever the pointer went between; Qt's own verdict does not count.
    struct Case
    {
        const char* what;
        AfxTestMouse second;
        int x, afterMs;
        const char* log;
    };
    // The first press is at (20, 20). A plain press one pixel away after 150 ms logs C; a double
    // click 20 pixels away logs only D; a press at the same point after 2000 ms logs D.
    for (const Case& c : {Case{"near and soon, as Qt's plain press", AfxTestMouse::Press, 21, 150, "D20,20 U80,80 C21 "},
                          Case{"Qt's double click far away", AfxTestMouse::DoubleClick, 40, 150, "D20,20 U80,80 D40,20 "},
                          Case{"near but too late", AfxTestMouse::Press, 20, 2000, "D20,20 U80,80 D20,20 "}})
    {
        recorder.log.clear();
        AfxTestSendMouse(&recorder, AfxTestMouse::Press, 20, 20);
        // The release at (80, 80) is far from both presses, yet does not stop the next press from
        // counting as a double click.
        AfxTestSendMouse(&recorder, AfxTestMouse::Release, 80, 80, 50);
        AfxTestSendMouse(&recorder, c.second, c.x, 20, c.afterMs);
        EXPECT_EQ(recorder.log, c.log) << c.what;
    }
    // After a double click the next press starts afresh.
    recorder.log.clear();
    AfxTestSendMouse(&recorder, AfxTestMouse::Press, 20, 20);
    // The second press pairs with the first and logs C; the third, though as near and as soon,
    // logs D, since the pair was used up.
    AfxTestSendMouse(&recorder, AfxTestMouse::Press, 20, 20, 100);
    AfxTestSendMouse(&recorder, AfxTestMouse::Press, 20, 20, 100);
    EXPECT_EQ(recorder.log, "D20,20 C20 D20,20 ");
}

// A command line with no file name means FileNew; unknown switches and lone dashes are dropped; /p
// and -P both give FilePrint with the next argument; /pt takes the first argument after it as the
// file; of two names the first is kept; a slash followed by non-ASCII bytes is read as a file
// name.
TEST(CommandLine, SwitchesAndFileNames)
{
    struct Case
    {
        std::vector<std::string> args;
        CCommandLineInfo::ShellCommand command;
        const char* file;
    };
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, ""},
        {{"/home/me/notes.txt"}, CCommandLineInfo::FileOpen, "/home/me/notes.txt"},
        {{"-x", "/nologo", "--help", "-", "--"}, CCommandLineInfo::FileNew, ""},
        {{"/p", "game.pvl"}, CCommandLineInfo::FilePrint, "game.pvl"},
        {{"-P", "game.pvl"}, CCommandLineInfo::FilePrint, "game.pvl"},
        {{"/pt", "a", "Office"}, CCommandLineInfo::FilePrintTo, "a"},
        {{"one", "two"}, CCommandLineInfo::FileOpen, "one"},
        {{"---", "/-p", "-p1"}, CCommandLineInfo::FileOpen, "---"},
        {{"/\xC3\xA9"}, CCommandLineInfo::FileOpen, "/\xC3\xA9"},
        // As long as one argument may be: read without running out of stack.
        {{"/" + std::string(131071, 'p'), "/p" + std::string(131070, '-'), "x"}, CCommandLineInfo::FileOpen, "x"},
    };
    for (const Case& c : cases)
    {
        // Each case parses into a fresh object, so nothing from the previous case carries over.
        CCommandLineInfo info;
        info.ParseArguments(c.args);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_strFileName, c.file);
    }
}

}  // namespace
