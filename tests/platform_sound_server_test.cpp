// Whether a sound server may answer, looked for where the sound library looks:
// a program on a machine without one plays silence without loading the
// library, and one that has a server somewhere never loses its sounds.
#include "SoundOut.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A listening Unix socket at `path`, as a server's.
void MakeSocket(const fs::path& path)
{
    // bind does not create folders, so the parent path must exist first.
    fs::create_directories(path.parent_path());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size and needs room for the terminating zero, so the length must be
    // strictly less than it.
    ASSERT_LT(path.string().size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, path.c_str());
    // Binding is what makes the socket file appear on disk at that path.
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(fd);  // the socket file stays, as a stopped server's does
}

// The variables the cases change, put back as they were afterwards: the
// suite's other tests read HOME.
class KeepEnvironment
{
public:
    // Saves only the variables that are set; one that was unset is absent from m_saved.
    KeepEnvironment()
    {
        for (const char* name : kNames)
            if (const char* value = std::getenv(name))
                m_saved.emplace_back(name, value);
    }
    // Unsets every name first and then restores the saved ones, so a variable that was unset
    // before the test is unset again after it.
    ~KeepEnvironment()
    {
        for (const char* name : kNames)
            unsetenv(name);
        for (const auto& [name, value] : m_saved)
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    // Each variable the cases set or the loop resets; one left out here would leak into later
    // tests.
    static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "PULSE_SERVER",
                                             "PULSE_RUNTIME_PATH", "PULSE_CLIENTCONFIG"};
    std::vector<std::pair<std::string, std::string>> m_saved;
};

// The first whitespace-separated word of /etc/machine-id, or empty when the file cannot be read.
std::string MachineId()
{
    std::string id;
    std::ifstream("/etc/machine-id") >> id;
    return id;
}

TEST(SoundServer, FoundWhereTheSoundLibraryLooks)
{
    // A system-wide socket would be found in every case, turning each expected false into true.
    if (fs::exists("/run/pulse/native") || fs::exists("/var/run/pulse/native"))
        GTEST_SKIP() << "this machine runs a system-wide sound server";
    const KeepEnvironment keep;
    // The process id in the name keeps test runs that overlap apart.
    const fs::path dir = fs::temp_directory_path() / ("pravell-sound-" + std::to_string(getpid()));
    const fs::path home = dir / "home", config = dir / "config", runtime = dir / "run";
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        bool mayStartOne;
        bool found;
    };
    // With nothing arranged, the answer follows mayStartOne alone: false, then true.
    const Case cases[] = {
        {"nothing anywhere", [] {}, false, false},
        {"nothing, but the library may start a server", [] {}, true, true},
        {"a server named in the environment", [] { setenv("PULSE_SERVER", "tcp:elsewhere", 1); }, false, true},
        {"the user's socket", [&] { MakeSocket(runtime / "pulse/native"); }, false, true},
        {"a plain file where the socket would be", [&] {
             // A regular file at the socket's path is not a socket, so it does not count.
             fs::create_directories(runtime / "pulse");
             std::ofstream(runtime / "pulse/native") << "x";
         }, false, false},
        {"a socket in the runtime path the environment names", [&] {
             setenv("PULSE_RUNTIME_PATH", (dir / "pulse-run").c_str(), 1);
             MakeSocket(dir / "pulse-run/native");
         }, false, true},
        {"a server named in the user's client configuration", [&] {
             fs::create_directories(config / "pulse");
             std::ofstream(config / "pulse/client.conf") << "; a comment\n  default-server = unix:/x\n";
         }, false, true},
        {"a commented-out server", [&] {
             // A line behind a semicolon and a default-server with no value both count as no
             // server.
             fs::create_directories(config / "pulse");
             std::ofstream(config / "pulse/client.conf") << "; default-server = unix:/x\ndefault-server =\n";
         }, false, false},
        {"the socket where no runtime directory is set", [&] {
             // Without XDG_RUNTIME_DIR the socket sits in config/pulse under a folder named from
             // the machine id; with no machine id there is nothing to make and nothing is found.
             unsetenv("XDG_RUNTIME_DIR");
             if (!MachineId().empty())
                 MakeSocket(config / "pulse" / (MachineId() + "-runtime") / "native");
         }, false, !MachineId().empty()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from an emptied folder and the same environment, so nothing one case
        // arranges reaches the next.
        fs::remove_all(dir);
        fs::create_directories(home);
        fs::create_directories(runtime);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        unsetenv("PULSE_SERVER");
        unsetenv("PULSE_RUNTIME_PATH");
        unsetenv("PULSE_CLIENTCONFIG");
        c.arrange();
        EXPECT_EQ(SoundServerMayAnswer(c.mayStartOne), c.found);
    }
    fs::remove_all(dir);
}

}  // namespace
