// The program's data folder is opened once the log and the trace listen, so what reading the
// preference file has to say is seen.
#include <gtest/gtest.h>

#include "app/cli/game_setup.h"
#include "tests/support/files.h"

namespace zb::test {

TEST(DataFolder, WhatReadingThePreferenceFileSaysReachesTheTrace) {
    std::string dir = tempDir("datafolder");
    writeFile(dir + "/preferences.json", "{\"reviewed\": 1,");
    writeFile(dir + "/preferences.json.tmp999999999", "{}");  // a write killed before its rename
    cli::Options o;
    cli::Game g = cli::makeGame(o);
    std::vector<std::string> logged;
    g.engine->addTraceSink([&](const TraceEvent& e) {
        if (e.ev == "log") logged.push_back(e.str("text"));
    });
    cli::openDataFolder(*g.engine, dir);
    auto said = [&](const std::string& part) {
        for (auto& l : logged)
            if (l.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(said("preferences: removed 1 unfinished writes"));
    EXPECT_TRUE(said("could not be read; kept aside as '" + dir + "/preferences.json.unreadable'"));
}

}  // namespace zb::test
