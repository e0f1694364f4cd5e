// The pure readers: descriptors for each store list, store identifiers, icon bytes, and the
// percentage table with its weighted walk.
#include <gtest/gtest.h>

#include <climits>

#include "online/descriptor_parser.h"
#include "online/more_apps_files.h"
#include "online/percentage_table.h"

namespace {

using moreapps::parseDescriptor;

TEST(Descriptor, ReadsTheListOfItsFlavour) {
    // The four entries have different ids, so a reader that took the wrong list would be caught.
    // The unknown key "Extra" must not cost entry A its place.
    const std::string text = R"({"Version": 7,
        "AppsList-Android": [{"AppTitle": "A", "IconUrl": "http://x/a.png", "Id": "com.a", "Extra": 1},
                             {"AppTitle": "B", "IconUrl": "http://x/b.png", "Id": "com.b"}],
        "AppsList-Amazon": [{"AppTitle": "C", "IconUrl": "http://x/c.png", "Id": "com.c"}],
        "AppsList-iOS": [{"AppTitle": "D", "IconUrl": "http://x/d.png", "Id": "com.d"}]})";
    auto android = parseDescriptor(text, moreapps::listSuffix("google"), nullptr);
    // The result is dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(android);
    EXPECT_EQ(android->Version, 7);
    ASSERT_EQ(android->AppsCount, 2);
    EXPECT_EQ(android->Items[1].AppTitle, "B");
    EXPECT_EQ(android->Items[1].IconUrl, "http://x/b.png");
    EXPECT_EQ(android->Items[1].Id, "com.b");
    for (const char* flavour : {"amazon", "samsung", "huawei"}) {
        auto other = parseDescriptor(text, moreapps::listSuffix(flavour), nullptr);
        ASSERT_TRUE(other) << flavour;
        ASSERT_EQ(other->AppsCount, 1) << flavour;
        EXPECT_EQ(other->Items[0].Id, "com.c") << flavour;
    }
}

// Faults in the file as a whole refuse it, while a fault within one entry costs only that entry. A
// missing list is no fault and reads as zero apps.
TEST(Descriptor, RefusesWhatIsNotADescriptor) {
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        int count;
    };
    // 4294967296 is 2 to the power of 32 and would become 0 if cut down to 32 bits, so it has to
    // be refused instead. In the UTF-8 case the byte C3 needs a continuation byte after it, and
    // "(" is not one.
    const Case cases[] = {
        {"not json", "{\"Version\": 1,", false, 0},
        {"not an object", "[1, 2]", false, 0},
        {"no version", R"({"AppsList-Android": []})", false, 0},
        {"fraction version", R"({"Version": 1.5})", false, 0},
        {"text version", R"({"Version": "2"})", false, 0},
        {"version past int", R"({"Version": 4294967296})", false, 0},
        {"list not an array", R"({"Version": 1, "AppsList-Android": {"AppTitle": "A"}})", false, 0},
        // A bad entry is left out on its own; the file still reads.
        {"entry not an object", R"({"Version": 1, "AppsList-Android": ["A", {"Id": "b"}]})", true, 1},
        {"title not a string", R"({"Version": 1, "AppsList-Android": [{"AppTitle": 3, "Id": "a"}, {"Id": "b"}]})", true, 1},
        {"title not UTF-8",
         "{\"Version\": 1, \"AppsList-Android\": [{\"AppTitle\": \"\xC3(\", \"Id\": \"a\"}, {\"Id\": \"b\"}]}", true, 1},
        {"no list reads as empty", R"({"Version": 1})", true, 0},
        {"only the other list", R"({"Version": 1, "AppsList-Amazon": [{"Id": "a"}]})", true, 0},
        {"negative version", R"({"Version": -3, "AppsList-Android": [{"Id": "a"}]})", true, 1},
    };
    for (const Case& c : cases) {
        zb::Log log;
        std::vector<std::string> lines;
        // Collects every line whatever its level: a refused text must log the parse error once and
        // nothing else.
        log.addSink([&](zb::LogLevel, const std::string& t) { lines.push_back(t); });
        auto d = parseDescriptor(c.text, "-Android", &log);
        EXPECT_EQ(bool(d), c.ok) << c.name;
        if (d) EXPECT_EQ(d->AppsCount, c.count) << c.name;
        else EXPECT_EQ(lines, std::vector<std::string>{"MoreAppsPage: Json parse error"}) << c.name;
    }
}

// Eleven entries go in, two come out and nine warnings are logged, one for each entry left out.
// Capitals, digits and underscores are fine inside a segment, as in "com.ok_1" and
// "Com.Zibbleton.F2", but a segment may not begin with a digit or an underscore.
TEST(Descriptor, LeavesOutEntriesWhoseIdCannotGoIntoALink) {
    const std::string text = R"({"Version": 1, "AppsList-Android": [
        {"AppTitle": "A", "Id": "com.ok_1"}, {"AppTitle": "B", "Id": "x&referrer=evil"},
        {"AppTitle": "C", "Id": ""}, {"AppTitle": "D"}, {"AppTitle": "E", "Id": "com/../x"},
        {"AppTitle": "F", "Id": "Com.Zibbleton.F2"}, {"AppTitle": "G", "Id": ".."}, {"AppTitle": "H", "Id": "com..z"},
        {"AppTitle": "I", "Id": "com.z."}, {"AppTitle": "J", "Id": "com.9z"}, {"AppTitle": "K", "Id": "_com.z"}]})";
    zb::Log log;
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for any other level.
    log.addSink([&](zb::LogLevel l, const std::string&) { warnings += l == zb::LogLevel::Warning; });
    auto d = parseDescriptor(text, "-Android", &log);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->AppsCount, 2);
    EXPECT_EQ(d->Items[0].AppTitle, "A");
    EXPECT_EQ(d->Items[1].AppTitle, "F");
    EXPECT_EQ(warnings, 9) << "'..', an empty segment, a trailing dot and segments not starting with a letter are refused";
}

TEST(IconBytes, OnlyAPngWithinTheCap) {
    // The one array that passes; the refused ones, apart from the empty one, are made from it with
    // a single change, so each shows one reason for refusal.
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,  0, 0, 13, 'I', 'H', 'D',
                                      'R',  0,   0,   0,   64,   0,    0,    0,    64, 8, 6, 0,  0,   0};
    EXPECT_TRUE(moreapps::isPngIcon(png));
    auto gif = png;
    gif[1] = 'G';
    EXPECT_FALSE(moreapps::isPngIcon(gif));
    EXPECT_FALSE(moreapps::isPngIcon({png.begin(), png.begin() + 12}));  // cut before the header
    auto big = png;
    // One byte over the cap. The added bytes go at the end and the start stays as it was, so only
    // the length can cause the refusal.
    big.resize(moreapps::kMaxIconBytes + 1);
    EXPECT_FALSE(moreapps::isPngIcon(big));
    EXPECT_FALSE(moreapps::isPngIcon({}));
}

// The table is changed in place, piece by piece, and reading stops at the first bad piece. With
// "10,x,20" over {1, 2, 3, 4} the 10 is stored, x stops the reading and the 20 is never reached:
// {10, 2, 3, 4}. An empty piece between commas is bad, but an empty text is not and changes
// nothing.
TEST(PercentageTable, ReadsPiecesIntoTheFourSlots) {
    struct Case {
        const char* text;
        // The slots before and after reading. Starting from 1 to 4 rather than zeros shows which
        // slots were left untouched.
        weighted::Shares before, after;
        bool bad;
    };
    const Case cases[] = {
        {"25,25,25,25", {}, {25, 25, 25, 25}, false},
        {" 40 ,\t+60 , -5,0", {}, {40, 60, -5, 0}, false},
        {"10,20,30", {1, 2, 3, 4}, {10, 20, 30, 4}, false},
        {"1,2,3,4,5,x,7", {}, {1, 2, 3, 4}, false},  // past the fourth slot: ignored
        {"", {1, 2, 3, 4}, {1, 2, 3, 4}, false},
        {"10,x,20", {1, 2, 3, 4}, {10, 2, 3, 4}, true},
        {"10,,20", {1, 2, 3, 4}, {10, 2, 3, 4}, true},
        {"2147483648", {1, 2, 3, 4}, {1, 2, 3, 4}, true},
        {"-2147483648,2147483647", {}, {INT_MIN, INT_MAX, 0, 0}, false},
        {"1.5", {}, {}, true},
        {"+", {}, {}, true},
    };
    for (const Case& c : cases) {
        weighted::Shares s = c.before;
        EXPECT_EQ(weighted::readTable(c.text, s).badPiece, c.bad) << c.text;
        EXPECT_EQ(s, c.after) << c.text;
    }
}

// The shares lie end to end on the numbers 1 to 100. With {10, 20, 30, 40} slot 0 takes 1 to 10,
// slot 1 takes 11 to 30, slot 2 takes 31 to 60 and slot 3 the rest. If the sum is below 100 the
// draws above it choose nothing; with {60, 60, 0, 0} slot 1 would reach 120 but gets only 61 to
// 100, which is 40 draws.
TEST(PercentageTable, EachDrawFallsInTheRangeOfItsSlot) {
    struct Case {
        weighted::Shares shares;
        std::array<int, 4> chosen;
    };
    const Case cases[] = {
        {{25, 25, 25, 25}, {25, 25, 25, 25}}, {{100, 0, 0, 0}, {100, 0, 0, 0}},     {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{50, 0, 0, 0}, {50, 0, 0, 0}},       {{10, 20, 30, 40}, {10, 20, 30, 40}}, {{0, 0, 0, 1}, {0, 0, 0, 1}},
        {{60, 60, 0, 0}, {60, 40, 0, 0}},
    };
    for (const Case& c : cases) {
        std::array<int, 4> chosen{};
        // Goes through each possible draw once instead of drawing at random, so the counts are
        // exact and equal the width of each range.
        for (int a = 1; a <= 100; ++a) weighted::walkShares(c.shares, a, [&](int i) { ++chosen[static_cast<size_t>(i)]; });
        EXPECT_EQ(chosen, c.chosen) << c.shares[0] << "," << c.shares[1] << "," << c.shares[2] << "," << c.shares[3];
    }
}

}  // namespace
