// The profile file: read only from a regular file, never blocking on a pipe;
// written whole through a temporary file that takes its place, so a link is
// replaced and never written through, and a pipe or device is left alone.
#include "ProfileFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <fcntl.h>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class Profile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("pravell-profile-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "pravell4.ini").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    static std::string Contents(const fs::path& file)
    {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    std::string path;
};

TEST_F(Profile, ReadsOnlyFromARegularFile)
{
    struct Case
    {
        const char* name;
        std::function<void(const std::string&, const fs::path&)> make;
        bool found;
        const char* value;
        bool problem;
    };
    const Case cases[] = {
        {"a regular file", [](auto& p, auto&) { Write(p, "[Settings]\nPreviewPages=2\n"); }, true, "2", false},
        {"spaces and other sections",
         [](auto& p, auto&) { Write(p, "[Other]\nPreviewPages=9\n\n[Settings]\n  PreviewPages = 1 \r\n"); }, true, "1",
         false},
        {"a link to a regular file",
         [](auto& p, auto& d) {
             Write(d / "target", "[Settings]\nPreviewPages=2\n");
             fs::create_symlink(d / "target", p);
         },
         true, "2", false},
        {"a byte-order mark and other letter case",
         [](auto& p, auto&) { Write(p, "\xEF\xBB\xBF[settings]\npreviewpages=2\n"); }, true, "2", false},
        {"missing", [](auto&, auto&) {}, false, "", false},
        {"no such entry", [](auto& p, auto&) { Write(p, "[Settings]\nOther=1\n"); }, false, "", false},
        {"a pipe: never waits for a writer", [](auto& p, auto&) { ::mkfifo(p.c_str(), 0600); }, false, "", true},
        {"a link to a device", [](auto& p, auto&) { fs::create_symlink("/dev/zero", p); }, false, "", true},
        {"a folder", [](auto& p, auto&) { fs::create_directory(p); }, false, "", true},
        {"far too large", [](auto& p, auto&) { Write(p, "[Settings]\n" + std::string(100000, 'x')); }, false, "",
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        c.make(path, dir);
        std::string value, problem;
        EXPECT_EQ(ReadProfileValue(path, "Settings", "PreviewPages", value, problem), c.found);
        EXPECT_EQ(c.found ? value : std::string(), c.value);
        EXPECT_EQ(!problem.empty(), c.problem) << problem;
    }
}

TEST_F(Profile, WritesWholeAndReplacesALinkNeverWritingThroughIt)
{
    std::string problem;
    // A new file in new folders, then an update that keeps the other lines.
    const std::string nested = (dir / "a" / "b" / "pravell6.ini").string();
    ASSERT_TRUE(WriteProfileValue(nested, "Settings", "PreviewPages", "2", problem)) << problem;
    EXPECT_EQ(Contents(nested), "[Settings]\nPreviewPages=2\n");
    Write(path, "; kept\n[Other]\nX=1\n[Settings]\nPreviewPages=1\nY=2\n");
    ASSERT_TRUE(WriteProfileValue(path, "Settings", "PreviewPages", "2", problem)) << problem;
    EXPECT_EQ(Contents(path), "; kept\n[Other]\nX=1\n[Settings]\nPreviewPages=2\nY=2\n");
    ASSERT_TRUE(WriteProfileValue(path, "New", "Z", "3", problem));
    EXPECT_EQ(Contents(path), "; kept\n[Other]\nX=1\n[Settings]\nPreviewPages=2\nY=2\n\n[New]\nZ=3\n");

    // A link to someone's notes: the link becomes the profile, the notes stay.
    fs::remove(path);
    Write(dir / "notes.txt", "my notes\nline two\n");
    fs::create_symlink(dir / "notes.txt", path);
    ASSERT_TRUE(WriteProfileValue(path, "Settings", "PreviewPages", "2", problem)) << problem;
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(Contents(dir / "notes.txt"), "my notes\nline two\n");

    // A link to a device: replaced, the device untouched.
    fs::remove(path);
    fs::create_symlink("/dev/null", path);
    ASSERT_TRUE(WriteProfileValue(path, "Settings", "PreviewPages", "2", problem)) << problem;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // A pipe or a folder in its place: left as it is, and said so.
    for (const bool pipe : {true, false})
    {
        fs::remove_all(path);
        if (pipe)
            ::mkfifo(path.c_str(), 0600);
        else
            fs::create_directory(path);
        EXPECT_FALSE(WriteProfileValue(path, "Settings", "PreviewPages", "2", problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(pipe, fs::is_fifo(path));
    }
    // A profile that cannot be read is left whole: written with the entry
    // alone, all the rest of it would be gone. (No permission denies root a
    // read, so that case runs for other users only.)
    for (const bool tooLarge : {true, false})
    {
        if (!tooLarge && ::geteuid() == 0)
            continue;
        fs::remove_all(path);
        const std::string large = "[Settings]\nPreviewPages=1\n" + std::string(tooLarge ? 100000 : 10, 'x') + "\n";
        Write(path, large);
        if (!tooLarge)
            fs::permissions(path, fs::perms::none);
        EXPECT_FALSE(WriteProfileValue(path, "Settings", "PreviewPages", "2", problem));
        EXPECT_FALSE(problem.empty());
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Contents(path), large);
    }
    // A byte-order mark or another letter case: the section is found, never
    // a second one added.
    fs::remove_all(path);
    Write(path, "\xEF\xBB\xBF[SETTINGS]\npreviewpages=1\n");
    ASSERT_TRUE(WriteProfileValue(path, "Settings", "PreviewPages", "2", problem)) << problem;
    EXPECT_EQ(Contents(path), "[SETTINGS]\nPreviewPages=2\n");

    // No temporary file is left behind by any of it.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(Profile, KeepsItsPermissionsAndCleansUpAfterAKilledWrite)
{
    std::string problem;
    const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    // Its own permissions stay; a link's become those of the file it named,
    // whose text the new profile holds.
    Write(path, "[Settings]\nPreviewPages=1\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteProfileValue(path, "Settings", "PreviewPages", "2", problem)) << problem;
    EXPECT_EQ(mode(path), fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(path);
    Write(dir / "private.ini", "[Settings]\nSecret=1\n");
    fs::permissions(dir / "private.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(dir / "private.ini", path);
    ASSERT_TRUE(WriteProfileValue(path, "Settings", "PreviewPages", "2", problem)) << problem;
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(mode(path), fs::perms::owner_read | fs::perms::owner_write);

    // Read-only: left as it is, and said so.
    fs::remove(path);
    Write(path, "[Settings]\nPreviewPages=1\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(WriteProfileValue(path, "Settings", "PreviewPages", "2", problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(Contents(path), "[Settings]\nPreviewPages=1\n");
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);

    // The temporary file of a killed write goes at the next write, an hour
    // old or made this moment; one a running write holds its lock on stays.
    const fs::path stale = dir / ".pravell4.ini.AbC123", fresh = dir / ".pravell4.ini.FrE456",
                   running = dir / ".pravell4.ini.XyZ789";
    Write(stale, "half");
    Write(fresh, "half");
    Write(running, "half");
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const int writer = ::open(running.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    ASSERT_TRUE(WriteProfileValue(path, "Settings", "PreviewPages", "2", problem)) << problem;
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(fresh)) << "a fresh file nobody holds is a stray too";
    EXPECT_TRUE(fs::exists(running));
    ::close(writer);
    EXPECT_EQ(Contents(path), "[Settings]\nPreviewPages=2\n");
}

TEST_F(Profile, WritesSideBySideLeaveOneWholeProfileAndNoTemporaryFile)
{
    // Two writers at once, each removing strays as it starts: neither takes
    // the other's temporary file for one, and each write is whole.
    std::vector<std::thread> writers;
    std::atomic<int> failed{0};
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < 50; ++i)
            {
                std::string problem;
                if (!WriteProfileValue(path, "Settings", "PreviewPages", std::to_string(1 + (w + i) % 2), problem))
                    ++failed;
            }
        });
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(failed, 0);
    const std::string text = Contents(path);
    EXPECT_TRUE(text == "[Settings]\nPreviewPages=1\n" || text == "[Settings]\nPreviewPages=2\n") << text;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a temporary file was left";
}

TEST(ProfileHome, WithoutHomeTheAccountsHomeFromThePasswordDatabase)
{
    const char* saved = std::getenv("HOME");
    const std::string home = saved ? saved : "";
    ::unsetenv("HOME");
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(UserHomeFolder(), account->pw_dir);
    ::setenv("HOME", "relative/path", 1);
    EXPECT_EQ(UserHomeFolder(), account->pw_dir) << "a relative HOME is no home";
    ::setenv("HOME", "/somewhere", 1);
    EXPECT_EQ(UserHomeFolder(), "/somewhere");
    if (saved)
        ::setenv("HOME", home.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
