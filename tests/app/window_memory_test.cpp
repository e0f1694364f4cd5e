// The window's shape across starts: full screen or its size, kept under its own preference key;
// a value that does not read leaves the default, and other keys are untouched.
#include <gtest/gtest.h>

#include "app/cli/window_memory.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "tests/support/files.h"

namespace zb::test {

TEST(WindowMemory, FullScreenOrTheSizeIsKeptAcrossARestart) {
    const cli::WindowShape fallback{false, 1280, 720};
    struct Case {
        cli::WindowShape left;
        cli::WindowShape next;
    };
    const Case cases[] = {
        {{true, 1280, 720}, {true, 1280, 720}},
        {{false, 1600, 900}, {false, 1600, 900}},
        {{false, 100, 100}, fallback},  // too small to be a window a child can use: not read back
    };
    for (const Case& c : cases) {
        std::string file = tempDir("window") + "/p.json";
        Log log;
        {
            Preferences p(log);
            p.open(file);
            p.setInt("levelNormal", 1);
            cli::rememberWindow(p, c.left);
        }
        Preferences again(log);
        again.open(file);
        cli::WindowShape got = cli::recallWindow(again, fallback);
        EXPECT_EQ(got.fullscreen, c.next.fullscreen) << cli::describeWindow(c.left);
        EXPECT_EQ(got.width, c.next.width) << cli::describeWindow(c.left);
        EXPECT_EQ(got.height, c.next.height) << cli::describeWindow(c.left);
        EXPECT_EQ(again.getInt("levelNormal", 0), 1) << "other settings stay as they were";
    }
}

TEST(WindowMemory, AStoredValueThatDoesNotReadLeavesTheDefault) {
    Log log;
    Preferences p(log);
    p.open(tempDir("window-bad") + "/p.json");
    for (const char* bad : {"", "big", "1280x", "x720", "1280x720x3", "99999x720", "-1280x720"}) {
        p.setString(cli::kWindowModeKey, bad);
        cli::WindowShape got = cli::recallWindow(p, {false, 1280, 720});
        EXPECT_FALSE(got.fullscreen) << bad;
        EXPECT_EQ(got.width, 1280) << bad;
    }
}

}  // namespace zb::test
