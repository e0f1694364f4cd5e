// The program's exit codes, as --help, the README and the manual page list them, from the
// real binary: a run that ends as asked, content with problems, a run that cannot start, a
// script line that cannot be carried out, a screenshot that cannot be written.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

#ifdef ZB_GAME_BINARY
struct Ended {
    int code;
    std::string out;
};

// env: variables set or unset for the run, as `env` takes them.
Ended run(const std::string& args, const fs::path& dir, const std::string& env = "") {
    const fs::path out = dir / "out.txt";
    std::string cmd = "env " + env + " '" + std::string(ZB_GAME_BINARY) + "' --data-dir '" + (dir / "data").string() + "' " +
                      args + " > '" + out.string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ss.str()};
}

TEST(ExitCodes, EachEndOfARunHasItsCode) {
    fs::path dir = fs::temp_directory_path() / ("zb_exit_codes_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "lost.txt") << "wait 0.1\ntap NoSuchObject\n";
    const std::string fixtures = ZIB_TEST_FIXTURES;
    struct Case {
        std::string args;
        int code;
        const char* says;  // a part of the output
    };
    const Case cases[] = {
        {"--version", 0, "zibbleton "},
        {"--help", 0, "Exit status:"},
        {"--headless --scene MainMenu --frames 2", 0, ""},
        {"--validate --content '" + fixtures + "/broken'", 1, "problems in"},
        {"--frames -3", 2, "bad value '-3' for --frames"},
        {"--headless --scene NoSuchScene --frames 1", 2, "cannot start scene 'NoSuchScene'"},
        {"--headless --scene MainMenu --script '" + (dir / "lost.txt").string() + "'", 3, "NoSuchObject"},
        {"--headless --scene MainMenu --frames 1 --screenshot '" + (dir / "no/such/folder/x.png").string() + "'", 4,
         "screenshot failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Ended r = run(c.args, dir);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    fs::remove_all(dir);
}

// In a window (SDL's dummy video driver, asked for) a script, --frames and --seconds end the
// run as they do headless, with the same codes.
TEST(ExitCodes, TheWindowPlaysScriptsAndStopsAsHeadlessDoes) {
    fs::path dir = fs::temp_directory_path() / ("zb_window_codes_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "lost.txt") << "wait 0.1\ntap NoSuchObject\n";
    std::ofstream(dir / "bad.txt") << "hop about\n";
    std::ofstream(dir / "play.txt") << "wait 0.3\ntap button:LoadNextGame\nwait 0.3\n";
    const std::string window = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
    const std::string trace = " --trace '" + (dir / "trace.jsonl").string() + "'";
    struct Case {
        std::string args;
        int code;
        const char* says;  // a part of the output
    };
    const Case cases[] = {
        {"--scene MainMenu --script '" + (dir / "lost.txt").string() + "'", 3, "nothing matches 'NoSuchObject'"},
        {"--scene MainMenu --script '" + (dir / "missing.txt").string() + "'", 2, "cannot read script"},
        {"--scene MainMenu --script '" + (dir / "bad.txt").string() + "'", 2, "line 1"},
        {"--scene MainMenu --frames 3 --screenshot '" + (dir / "no/such/folder/x.png").string() + "'", 4,
         "screenshot failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Ended r = run(c.args, dir, window);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    auto slurp = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    {
        SCOPED_TRACE("a script played in the window: the play button's call, then the game it loads");
        Ended r = run("--scene MainMenu --script '" + (dir / "play.txt").string() + "'" + trace, dir, window);
        EXPECT_EQ(r.code, 0) << r.out;
        std::string t = slurp(dir / "trace.jsonl");
        EXPECT_NE(t.find("\"op\":\"LoadNextGame\",\"via\":\"button\""), std::string::npos) << t;
        EXPECT_NE(t.find("\"levelCounter 0\""), std::string::npos) << t;
    }
    {
        // The window's size is stored as it closes (a traced preference write), at the end time.
        SCOPED_TRACE("--seconds: the window ends once that much time has passed, not before");
        Ended r = run("--scene MainMenu --size 640x480 --seconds 0.5" + trace, dir, window);
        EXPECT_EQ(r.code, 0) << r.out;
        std::string t = slurp(dir / "trace.jsonl");
        std::size_t last = t.rfind("{\"t\":");
        ASSERT_NE(last, std::string::npos) << t;
        double end = std::stod(t.substr(last + 5));
        EXPECT_GE(end, 0.4) << t;
        EXPECT_LT(end, 1.0) << t;
    }
    fs::remove_all(dir);
}

// Without a display SDL would fall back to a driver that shows nothing, and the game would play
// unseen for ever: it says so and ends with 2, unless that driver was asked for.
TEST(ExitCodes, NoDisplayIsAClearFailure) {
    fs::path dir = fs::temp_directory_path() / ("zb_no_display_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy";
    Ended r = run("--scene MainMenu --frames 2", dir, noDisplay);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("no display"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << "it names the way out: " << r.out;
    for (const char* asked : {"SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
        SCOPED_TRACE(asked);
        Ended ok = run("--scene MainMenu --frames 2", dir, noDisplay + " " + asked);
        EXPECT_EQ(ok.code, 0) << ok.out;
    }
    fs::remove_all(dir);
}
#endif

}  // namespace
