/*
 * Turns argv into an Options value by two lookup tables: one maps a flag to the bool it sets, the
 * other maps an option that takes a value to a setter that checks and stores it. parseOptions goes
 * through the arguments once, tries the flags first, and stops at the first argument it cannot
 * accept. The setters write straight into the caller's Options, so after a failure the options
 * before the bad one are already stored and the result should not be used.
 */
#include "app/cli/options.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "shell/build_settings.h"

namespace zb::cli {

// The defaults, store flavours and exit statuses in this text are typed by hand. A change to
// Options or ExitCode, or a new entry in the tables of parseOptions, has to be repeated here.
const char* usage() {
    return "Usage: zibbleton [options]\n"
           "Plays the game in a window, or headless for scripts, traces, screenshots and content checks.\n"
           "\n"
           "  --headless            run without a window or sound card, as fast as it can\n"
           "  --scene NAME          start in this scene (default FirstScene)\n"
           "  --seed N              fix the random generator\n"
           "  --script FILE|-       play a script of input (see README)\n"
           "  --trace FILE|-        write one JSON object a line for every observable event\n"
           "  --frames N            stop after N frames (after the script, if one is given)\n"
           "  --seconds S           stop once S seconds of engine time have passed (in a window, real time)\n"
           "  --screenshot FILE     render the last frame to a PNG (works without a display)\n"
           "  --size WxH            the window's size (default 1280x720, or the size it was left at), or the\n"
           "                        headless screen and screenshot size (default 1920x1080)\n"
           "  --data-dir DIR        keep preferences and data files in DIR\n"
           "  --validate            load every scene and template, report every error, exit non-zero on any\n"
           "  --list-scenes         print the scene order\n"
           "  --list-scene-files    print every scene file's name, in the order or not\n"
           "  --flavour NAME        store flavour for this run (google, amazon, samsung, huawei)\n"
           "  --app-id ID           the application identifier for this run\n"
           "  --more-apps-url URL   address of the more-apps descriptor\n"
           "  --table-url URL       address of the remote percentage table\n"
           "  --content DIR         scene and template files\n"
           "  --assets DIR          built pictures and sounds\n"
           "  --fullscreen          start full screen (F11 toggles)\n"
           "  --startup-times       print how long each start-up step of the window took\n"
           "  --tour N              show every scene of the order in turn, N frames each, in the window,\n"
           "                        and print the longest frame of each scene switch\n"
           "  --tour-rounds R       go round the tour R times, back to the start scene after each round,\n"
           "                        and print the process's memory there (default 1)\n"
           "  -h, --help            print this help and exit\n"
           "  --version             print the program's version and exit\n"
           "\n"
           "Exit status:\n"
           "  0  the run ended normally (a closed window, the end of a script, the frames or seconds asked for)\n"
           "  1  --validate found problems in the content\n"
           "  2  a bad option, or a script, trace file, start scene or window that could not be had\n"
           "  3  a line of the script could not be carried out\n"
           "  4  the screenshot could not be written\n";
}

std::string versionLine() { return std::string("zibbleton ") + BuildSettings::current().version; }

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    using Setter = std::function<bool(const std::string&)>;
    // Makes a setter that accepts whatever text it is given, the empty string included. It keeps a
    // reference to a field of o, which is fine because the table lives only as long as this call.
    auto text = [](std::string& field) -> Setter {
        return [&field](const std::string& v) {
            field = v;
            return true;
        };
    };
    std::map<std::string, Setter> withValue = {
        {"--scene", text(o.scene)},
        {"--script", text(o.script)},
        {"--trace", text(o.trace)},
        {"--screenshot", text(o.screenshot)},
        {"--data-dir", text(o.dataDir)},
        {"--flavour", text(o.flavour)},
        {"--app-id", text(o.appId)},
        {"--more-apps-url", text(o.moreAppsUrl)},
        {"--table-url", text(o.tableUrl)},
        {"--content", text(o.contentDir)},
        {"--assets", text(o.assetsDir)},
        {"--seed",
         [&](const std::string& v) {
             char* end = nullptr;
             unsigned long long n = std::strtoull(v.c_str(), &end, 10);
             // strtoull alone would take "-1" and wrap it to 18446744073709551615, so a leading
             // minus is refused. The test of *end refuses trailing text such as "12x", and the
             // test for empty is needed because nothing is left over there either.
             if (v.empty() || *end || v[0] == '-') return false;
             o.seed = n;
             return true;
         }},
        {"--size",
         [&](const std::string& v) {
             int w = 0, h = 0;
             char x = 0, rest = 0;
             // The fourth conversion is there to catch trailing text: "1280x720" fills three
             // values and passes, "1280x720p" fills four and fails, and "1280" fills one and
             // fails.
             if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x') return false;
             // Both sides may be from 16 to 8192 inclusive. Width and height are stored together,
             // after the check, so a refused size changes neither.
             if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
             o.width = w;
             o.height = h;
             // Lets a caller tell a size that was asked for from the 1920x1080 that Options starts
             // with.
             o.sizeGiven = true;
             return true;
         }},
        {"--frames",
         [&](const std::string& v) {
             char* end = nullptr;
             o.frames = std::strtoll(v.c_str(), &end, 10);
             // 0 is a valid limit. Negative numbers are refused because -1 is how Options says
             // there is no limit.
             return !v.empty() && !*end && o.frames >= 0;
         }},
        {"--tour",
         [&](const std::string& v) {
             char* end = nullptr;
             long n = std::strtol(v.c_str(), &end, 10);
             // The range is checked while the number is still a long, so the narrowing to int
             // below cannot lose anything. 0 is refused because tourFrames at 0 means no tour.
             if (v.empty() || *end || n < 1 || n > 100000) return false;
             o.tourFrames = int(n);
             return true;
         }},
        {"--tour-rounds",
         [&](const std::string& v) {
             char* end = nullptr;
             long n = std::strtol(v.c_str(), &end, 10);
             if (v.empty() || *end || n < 1 || n > 1000) return false;
             o.tourRounds = int(n);
             return true;
         }},
        {"--seconds",
         [&](const std::string& v) {
             char* end = nullptr;
             o.seconds = std::strtod(v.c_str(), &end);
             // Fractions such as "1.5" pass. "nan" is refused as well, since comparing it with 0
             // is false.
             return !v.empty() && !*end && o.seconds >= 0;
         }},
    };
    // Flags take no value, and two spellings may share one bool, as -h and --help do. A name must
    // not stand in both tables, because the flag would win and the setter would never run.
    std::map<std::string, bool*> flags = {{"--headless", &o.headless},
                                          {"--validate", &o.validate},
                                          {"--list-scenes", &o.listScenes},
                                          {"--list-scene-files", &o.listSceneFiles},
                                          {"--fullscreen", &o.fullscreen},
                                          {"--startup-times", &o.startupTimes},
                                          {"--help", &o.help},
                                          {"-h", &o.help},
                                          {"--version", &o.version}};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (auto f = flags.find(a); f != flags.end()) {
            *f->second = true;
            continue;
        }
        // The whole argument has to match a name, so "--seed=5" is an unknown option while
        // "--seed" followed by "5" works.
        auto s = withValue.find(a);
        if (s == withValue.end()) {
            error = "unknown option '" + a + "'";
            return false;
        }
        if (i + 1 >= argc) {
            error = "option '" + a + "' needs a value";
            return false;
        }
        // The next argument is consumed as the value whatever it looks like. That lets "--script
        // -" mean standard input, but it also makes "--scene --headless" ask for a scene named
        // "--headless". When an option is repeated, the last value stays.
        if (!s->second(argv[++i])) {
            error = "bad value '" + std::string(argv[i]) + "' for " + a;
            return false;
        }
    }
    return true;
}

}  // namespace zb::cli
