// The commands on the real frame: keys and menu items against what they do,
// the open and save dialogs, and the about box.
#include "AfxTesting.h"
#include "CDialog.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPrintInfo.h"
#include "PravellApp.h"
#include "PravellView.h"
#include "ProgramResources.h"
#include "ViewFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Starts the Pravell4 program on its real frame for each test. The seams record every message box
// and mute the sound, and each test gets its own temporary folder for the file tests.
class Commands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxSetResourceModule(&kPravell4Resources);
        // Each box's text is stored and answered with 1, so no box waits for a click. Tests count
        // the boxes and check how each one begins.
        seams.messageBox = [this](const CString& text, const CString&) {
            boxes.push_back(text.Str());
            return 1;
        };
        seams.sound = [](const void*, std::size_t) {};
        app = std::make_unique<CPravell4App>();
        app->m_pszAppName = "Pravell4";
        ASSERT_TRUE(app->InitInstance());
        AfxTestPumpMessages();
        frame = app->m_pMainWnd;
        view = dynamic_cast<CPravellView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        // Boxes shown during start-up are dropped, so a test counts only the boxes its own steps
        // raise.
        boxes.clear();
        // The process id in the folder name keeps two runs of this binary at once from sharing a
        // folder.
        dir = fs::temp_directory_path() / ("pravell-cmd-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The documents are closed while the application that holds their template still exists.
        // Only then is the application destroyed and the folder removed.
        app->GetDocTemplate()->CloseAll();
        app.reset();
        fs::remove_all(dir);
    }
    void Key(unsigned modifiers, unsigned key)
    {
        // The key goes through the frame, as a player's key would, and not straight to the view.
        // Pumping afterwards lets the command finish before the test looks.
        AfxTestPressKey(frame, modifiers, key);
        AfxTestPumpMessages();
    }
    std::vector<int> Letters() const
    {
        // Copies entries 0 through 16 of the letter table. Nodes are counted from 1, as in Shoot's
        // loops, so this covers up to sixteen nodes.
        return std::vector<int>(view->Puzzle().m_nLetterAt, view->Puzzle().m_nLetterAt + 17);
    }
    std::string Caption() const { return frame->GetWindowText().Str(); }

    // First, so it goes last, after the program it stands in for the user of.
    AfxTestSeams seams;
    std::unique_ptr<CPravell4App> app;
    CFrameWnd* frame = nullptr;
    CPravellView* view = nullptr;
    std::vector<std::string> boxes;
    fs::path dir;
};

TEST_F(Commands, EveryMenuItemIsEnabled)
{
    std::vector<std::string> texts;
    for (const auto& item : AfxTestDescribeMenu(frame))
    {
        // Separators are kept as "-" so the comparison below checks where the menu divides, not
        // only its item texts.
        texts.push_back(item.separator ? "-" : item.text.Str());
        if (!item.separator)
        {
            EXPECT_TRUE(item.enabled) << item.text.Str();
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"&File", "-", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...",
                                               "-", "E&xit", "&Help", "&About Pravell4...",
                                               "&Keys and Labels...\tF1"}));
}

TEST_F(Commands, F1AndTheHelpItemShowTheKeys)
{
    for (const bool byMenu : {false, true})
    {
        SCOPED_TRACE(byMenu ? "Help > Keys and Labels" : "F1");
        boxes.clear();
        if (byMenu)
            frame->RouteCommand(ID_HELP_KEYS);
        else
            Key(0, VK_F1);
        // Each route must raise exactly one box, the keys text, and nothing else.
        ASSERT_EQ(boxes.size(), 1u);
        const std::string& help = boxes[0];
        // Opens with what the board says to screen readers, then every play key.
        EXPECT_EQ(help.rfind("Arrows or Tab move, Space picks up and drops, Escape puts back, N writes each line's steps.", 0), 0u);
        for (const char* key : {"\nArrows:", "\nTab, Shift+Tab:", "\nSpace, Enter:", "\nEsc:", "\nI:", "\nN:", "drag", "Hold the button"})
            EXPECT_NE(help.find(key), std::string::npos) << key;
    }
}

TEST_F(Commands, NewDocumentChangesOnlyTheCaption)
{
    for (bool solved : {false, true})
    {
        SCOPED_TRACE(solved ? "solved board" : "played board");
        // A drag from node 1 to node 2 changes the board first. Ctrl+N must then keep that board,
        // not deal a fresh one.
        view->OnLButtonDown(0, CPoint(view->Layout().m_nNodeX[1], view->Layout().m_nNodeY[1]));
        view->OnLButtonUp(0, CPoint(view->Layout().m_nNodeX[2], view->Layout().m_nNodeY[2]));
        if (solved)
            SolveByDrop(*view);
        const std::vector<int> letters = Letters();
        const int locked = view->State().m_bLocked;
        // The title is set to something other than "Untitled", so the caption change after Ctrl+N
        // can be seen.
        frame->GetActiveDocument()->SetTitle("Something else");
        Key(FCONTROL, 'N');
        EXPECT_EQ(Caption(), "Untitled - Pravell4");
        EXPECT_EQ(Letters(), letters);
        EXPECT_EQ(view->State().m_bLocked, locked);
        EXPECT_TRUE(boxes.empty()) << "no welcome, no deal, no message";

        // The printed heading follows the new title.
        CTracingDC page(6400, 4900, 32, 600, true);
        const std::vector<AfxTextRecord>& texts = page.texts;
        CPrintInfo info;
        info.m_rectDraw = CRect(0, 0, 6400, 4900);
        // The page is traced rather than printed, and its first recorded text is the heading. Here
        // that is the first five letters of "Untitled".
        view->OnPrint(&page, &info);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, "Untit");
    }
}

TEST_F(Commands, EditAndPaneKeysDoNothing)
{
    const std::vector<int> letters = Letters();
    const std::string caption = Caption();
    const std::vector<std::pair<unsigned, unsigned>> keys = {
        {FCONTROL, 'Z'}, {FALT, VK_BACK},   {FCONTROL, 'X'}, {FSHIFT, VK_DELETE}, {FCONTROL, 'C'},
        {FCONTROL, VK_INSERT}, {FCONTROL, 'V'}, {FSHIFT, VK_INSERT}, {0, VK_F6}, {FSHIFT, VK_F6}};
    for (auto [modifiers, key] : keys)
        Key(modifiers, key);
    EXPECT_EQ(Letters(), letters);
    EXPECT_EQ(Caption(), caption);
    EXPECT_TRUE(boxes.empty());
    // The keys must do nothing, and the frame must also have no handler at all for the edit and
    // pane commands.
    for (UINT command : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE})
        EXPECT_FALSE(frame->HasCommandHandler(command)) << std::hex << command;
}

TEST_F(Commands, OpenAndSaveFollowTheFile)
{
    const std::string notes = (dir / "notes.txt").string();
    std::ofstream(notes) << "not read";
    std::vector<bool> asked;
    std::string answer = notes;
    // Records whether each dialog was for saving (true) or opening (false). It answers with
    // `answer`, and an empty answer stands for a cancelled dialog.
    seams.fileDialog = [&](bool save) {
        asked.push_back(save);
        return CString(answer);
    };

    Key(FCONTROL, 'O');
    EXPECT_EQ(Caption(), "notes.txt - Pravell4");
    // "not read" is 8 bytes, so an unchanged size shows that opening neither truncated nor wrote
    // the file.
    EXPECT_EQ(fs::file_size(notes), 8u) << "opening reads nothing and writes nothing";

    // A file that cannot be opened leaves the document as it was.
    answer = (dir / "missing.pvl").string();
    Key(FCONTROL, 'O');
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Failed to open document.", 0), 0u) << boxes[0];
    EXPECT_EQ(Caption(), "notes.txt - Pravell4");

    // Save asks for a name even now: writing the (empty) document over the
    // opened file without asking would lose what the file held.
    const std::string saved = (dir / "game.pvl").string();
    answer = saved;
    Key(FCONTROL, 'S');
    EXPECT_TRUE(fs::exists(saved));
    // The saved file has 0 bytes: the document writes nothing into it.
    EXPECT_EQ(fs::file_size(saved), 0u);
    EXPECT_EQ(Caption(), "game.pvl - Pravell4");
    EXPECT_EQ(fs::file_size(notes), 8u) << "the opened file keeps what it held";

    // A place that cannot be written: the message, and nothing changes.
    Key(FCONTROL, 'N');
    // Drops the failed-open box, so only the save failure is counted.
    boxes.clear();
    answer = (dir / "no-such-folder" / "x.pvl").string();
    Key(FCONTROL, 'S');
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Failed to save document.", 0), 0u) << boxes[0];
    EXPECT_EQ(Caption(), "Untitled - Pravell4");

    // Cancelled dialogs change nothing.
    answer.clear();
    Key(FCONTROL, 'S');
    Key(FCONTROL, 'O');
    EXPECT_EQ(Caption(), "Untitled - Pravell4");
    // The dialogs in order are open, open (missing), save (game.pvl), save (no folder), save
    // (cancelled) and open (cancelled). That gives false, false, true, true, true, false; Ctrl+N
    // asks nothing.
    EXPECT_EQ(asked, (std::vector<bool>{false, false, true, true, true, false}));
}

TEST_F(Commands, PrintKeyOpensThePrintDialog)
{
    int dialogs = 0;
    AfxTestPrintToPdf((dir / "p.pdf").string().c_str());
    // The dialog seam answers false, and the test counts only that Ctrl+P opened the print dialog
    // once.
    seams.printDialog = [&] {
        ++dialogs;
        return false;
    };
    Key(FCONTROL, 'P');
    EXPECT_EQ(dialogs, 1);
    AfxTestPrintToPdf("");
}

TEST_F(Commands, AboutBoxFromItsTemplate)
{
    // The same checks run for each way of closing the box, so any of them must return from the
    // modal dialog.
    for (const char* how : {"ok", "escape", "close"})
    {
        SCOPED_TRACE(how);
        bool seen = false;
        seams.dialog = [&](AfxDialogProbe& probe) {
            seen = true;
            EXPECT_TRUE(probe.IsModal());
            EXPECT_EQ(probe.Caption(), "About Pravell4");
            const CSize base = probe.DialogUnit();
            const auto controls = probe.Controls();
            ASSERT_EQ(controls.size(), 4u);
            EXPECT_TRUE(controls[0].hasIcon);
            // Positions are in dialog units: a quarter of the base width across and an eighth of
            // the base height down. With a base width of 8, a left of 11 units gives 11 * 8 / 4 =
            // 22 pixels.
            EXPECT_EQ(controls[0].left, 11 * base.cx / 4);
            EXPECT_EQ(controls[0].top, 17 * base.cy / 8);
            EXPECT_EQ(controls[1].text, "Pravell4 Version 1.0");
            EXPECT_EQ(controls[1].left, 40 * base.cx / 4);
            EXPECT_EQ(controls[1].width, 119 * base.cx / 4);
            EXPECT_EQ(controls[2].top, 25 * base.cy / 8);
            EXPECT_EQ(controls[3].text, "OK");
            EXPECT_EQ(controls[3].left, 178 * base.cx / 4);
            EXPECT_EQ(controls[3].height, 14 * base.cy / 8);
            probe.Close(how);
        };
        frame->RouteCommand(ID_APP_ABOUT);
        EXPECT_TRUE(seen);
    }
}

TEST(Resources, VersionValues)
{
    for (const AfxResourceModule* module : {&kPravell4Resources, &kPravell6Resources})
    {
        // `four` picks the strings expected for Pravell4's module, otherwise those for Pravell6's.
        const bool four = module == &kPravell4Resources;
        ASSERT_NE(module->version, nullptr);
        EXPECT_STREQ(module->version->fileVersion, "1, 0, 0, 1");
        EXPECT_STREQ(module->version->productVersion, "1, 0, 0, 1");
        EXPECT_STREQ(module->version->fileDescription, four ? "PRAVELL4 MFC Application" : "PRAVELL6 MFC Application");
        EXPECT_STREQ(module->version->originalFilename, four ? "PRAVELL4.EXE" : "PRAVELL6.EXE");
        EXPECT_STREQ(module->version->companyName, "");
    }
}

}  // namespace
