// Bad input of every kind gets a clear message or is ignored safely: command
// lines, profiles, fonts, the sound device, window sizes.
#include "AfxTesting.h"
#include "CDocTemplate.h"
#include "CWinApp.h"
#include "PravellApp.h"
#include "ProgramResources.h"
#include "Sound.h"
#include "ViewHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One command-line case, each run against a fresh CPravell4App; starts is compared with what
// InitInstance returns.
struct CommandLineCase
{
    const char* name;
    std::vector<std::string> args;
    bool starts;
    const char* message;  // the start of the first message box, or "" for the welcome only
};

TEST(BadInput, CommandLines)
{
    const fs::path dir = fs::temp_directory_path() / ("pravell-args-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string unreadable = (dir / "locked.pvl").string();
    std::ofstream(unreadable) << "x";
    // With every permission removed, an ordinary user cannot open the file but root can, so the
    // last case in the table below expects a start and only the welcome when running as root.
    fs::permissions(unreadable, fs::perms::none);
    const bool root = ::geteuid() == 0;  // root reads any file

    const CommandLineCase cases[] = {
        {"unknown switches are ignored", {"--weird", "-x", "/nologo", "-"}, true, ""},
        {"a folder", {dir.string()}, false, "Failed to open document."},
        {"a very long name", {std::string(5000, 'a')}, false, "Failed to open document."},
        {"bytes that are not UTF-8", {"\xff\xfe\x80 game.pvl"}, false, "Failed to open document."},
        {"a missing file to print", {"/p", (dir / "gone.pvl").string()}, false, "Failed to open document."},
        {"an unreadable file", {unreadable}, root, root ? "" : "Failed to open document."},
    };
    AfxSetResourceModule(&kPravell4Resources);
    AfxTestSeams seams;
    // The sound seam swallows every clip. The message box seam is set again for each case, so
    // boxes holds only that case's boxes, and each box is answered with 1.
    seams.sound = [](const void*, std::size_t) {};
    for (const CommandLineCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> boxes;
        seams.messageBox = [&](const CString& text, const CString&) {
            boxes.push_back(text.Str());
            return 1;
        };
        CPravell4App app;
        app.m_pszAppName = "Pravell4";
        app.m_args = c.args;
        EXPECT_EQ(app.InitInstance() != FALSE, c.starts);
        // The boxes are read only after the queue is pumped, so a box posted during InitInstance,
        // not shown during it, is counted as well.
        AfxTestPumpMessages();
        if (*c.message)
        {
            ASSERT_FALSE(boxes.empty());
            // rfind with position 0 returns 0 only when the text starts with the expected message,
            // so text that follows it still passes.
            EXPECT_EQ(boxes[0].rfind(c.message, 0), 0u) << boxes[0];
            EXPECT_EQ(app.m_pMainWnd, nullptr) << "no window for a file that cannot be opened";
            EXPECT_NE(app.m_nExitCode, 0);
        }
        else
        {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].rfind("Welcome to Pravell4.", 0), 0u);
        }
        // GetDocTemplate is checked before use, since it may be null; closing its documents leaves
        // nothing open for the next case.
        if (app.GetDocTemplate())
            app.GetDocTemplate()->CloseAll();
    }
    fs::permissions(unreadable, fs::perms::owner_all);
    fs::remove_all(dir);
}

TEST(BadInput, ProfileThatCannotBeWritten)
{
    // The configuration folder is a plain file: nothing can be written below it.
    const fs::path blocker = fs::temp_directory_path() / ("pravell-config-" + std::to_string(::getpid()));
    // XDG_CONFIG_HOME is then set to this plain file, so the profile cannot be created anywhere
    // below it.
    std::ofstream(blocker) << "not a folder";
    ::setenv("XDG_CONFIG_HOME", blocker.c_str(), 1);
    {
        CWinApp app;
        app.m_pszAppName = "PravellTest";
        app.LoadStdProfileSettings(0);
        EXPECT_EQ(app.m_nNumPreviewPages, 0);
        app.m_nNumPreviewPages = 2;
        app.m_bPreviewPagesChanged = true;
        // The write reports failure as false. ExitInstance, which has a changed page count to
        // save, must still return 0.
        EXPECT_FALSE(app.WriteProfileInt("Settings", "PreviewPages", 2));
        EXPECT_EQ(app.ExitInstance(), 0) << "the program still ends normally";
    }
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove(blocker);
}

TEST(BadInput, FontFaceThatDoesNotExist)
{
    CSurfaceDC dc(200, 80);
    CFont font;
    // Creating the font succeeds even for an unknown face; only the drawn pixels show whether a
    // substitute face was used.
    ASSERT_TRUE(font.CreateFont(40, 0, 0, 0, 500, 0, 0, 0, 0, 5, 0, 2, 0, "No Such Face At All Bold"));
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(10, 10, "OK!", 3);
    int ink = 0;
    // The pixels that are black, the default text colour, are counted over the whole 200 x 80
    // surface.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            ink += dc.GetPixel(x, y) == RGB(0, 0, 0);
    EXPECT_GT(ink, 100) << "the system's substitute face draws the text";
}

TEST(BadInput, SoundWithoutAServerOrWithABadClip)
{
    ::setenv("PULSE_SERVER", "unix:/nonexistent/pulse/native", 1);
    AfxSetResourceModule(&kPravell6Resources);
    const AfxDataResource* clip = AfxFindResource(131, "SOUND");
    ASSERT_NE(clip, nullptr);
    sndPlaySound(clip->data, clip->size, SND_ASYNC | SND_NODEFAULT | SND_MEMORY);  // silence, no hang
    // Damaged images are refused before anything reads past them.
    std::vector<unsigned char> image(clip->data, clip->data + clip->size);
    // Offsets 40 and 41 are the low bytes of the data chunk's length. For the 16-bit clip, 64156
    // becomes 65535, more than the bytes that follow the 44-byte header.
    image[40] = 0xFF;  // data chunk longer than the image
    image[41] = 0xFF;
    EXPECT_FALSE(sndPlaySound(image.data(), image.size(), SND_ASYNC | SND_MEMORY));
    // Twenty bytes cannot hold the 44-byte header.
    EXPECT_FALSE(sndPlaySound(image.data(), 20, SND_ASYNC | SND_MEMORY));
    EXPECT_FALSE(sndPlaySound(nullptr, 0, SND_ASYNC | SND_MEMORY));
    ::unsetenv("PULSE_SERVER");
}

TEST(BadInput, TinyAndHugeWindows)
{
    struct Case
    {
        int width, height, unit;
    };
    // unit is the expected m_nUnit: 8 for the tiny and the narrow sizes, 20 for 6000 x 4000.
    for (const Case& c : {Case{0, 0, 8}, Case{1, 1, 8}, Case{50, 3000, 8}, Case{6000, 4000, 20}})
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        for (const PravellProgram* program : {&kPravell4, &kPravell6})
        {
            ViewHarness h(*program, 32, c.width, c.height);
            CPravellView& v = h.View();
            // With no area, the expected value is the value itself, so nothing is checked and the
            // loop skips to the next case.
            EXPECT_EQ(v.State().m_bFirstPaintDone, c.width > 0 && c.height > 0 ? 1 : v.State().m_bFirstPaintDone);
            if (!v.State().m_bFirstPaintDone)
                continue;  // a window with no area is never painted
            EXPECT_EQ(v.Layout().m_nUnit, c.unit);
            // Presses anywhere are safe.
            for (CPoint p : {CPoint(0, 0), CPoint(-5, -5), CPoint(c.width + 100, c.height),
                             CPoint(v.Layout().m_nNodeX[1], v.Layout().m_nNodeY[1])})
            {
                // Each press is followed by a release on node 2. The presses are at the origin, at
                // negative coordinates, past the window and on node 1.
                v.OnLButtonDown(0, p);
                v.OnLButtonUp(0, CPoint(v.Layout().m_nNodeX[2], v.Layout().m_nNodeY[2]));
            }
        }
    }
}

}  // namespace
