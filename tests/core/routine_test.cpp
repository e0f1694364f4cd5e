// Routines: waits on seconds, a clip's length, frames and other routines; stopping.
#include <gtest/gtest.h>

#include "tests/core/probe.h"
#include "tests/support/files.h"

namespace zb::test {

namespace {
class Waiter : public Component {
public:
    std::vector<std::pair<std::string, double>> marks;
    static void bind(Binder<Waiter>&) {}
    // Stores the engine's time with the name, so a test can check both the order of the marks and
    // the frame in which each was made.
    void mark(const std::string& s) { marks.emplace_back(s, engine().now()); }
    Routine waitThen(double s) {
        mark("begin");
        co_await waitSeconds(s);
        mark("after");
    }
    Routine inner() {
        co_await waitSeconds(0.5);
        mark("inner");
    }
    Routine outer() {
        // Control returns here in the same frame in which inner() ends, so "inner" and "outer"
        // carry the same time.
        co_await inner();
        mark("outer");
        co_await waitFrame();
        mark("frame");
    }
};

// Waiter is added in code rather than named in the scene file, so it needs no entry in
// coreRegistry(). The pointer in out belongs to the loaded scene and is good only while object A
// lives.
CoreWorld& worldWithWaiter(CoreWorld& w, Waiter*& out) {
    w.scene("S", R"({"objects": [{"name": "A"}]})");
    w.engine.loadSceneNow("S");
    out = w.engine.findByName("A")->add<Waiter>();
    return w;
}
}  // namespace

TEST(Routines, WaitSecondsResumesOnTheFirstFrameAtOrPastTheTime) {
    CoreWorld w("wait");
    Waiter* c;
    worldWithWaiter(w, c);
    c->startRoutine(c->waitThen(1.0));
    ASSERT_EQ(c->marks.size(), 1u) << "a routine runs to its first wait at once";
    // Nine frames of 0.1 stop one short of the wait's end; the tenth, below, reaches it.
    w.advance(0.9);
    EXPECT_EQ(c->marks.size(), 1u);
    w.advance(0.1);
    ASSERT_EQ(c->marks.size(), 2u);
    EXPECT_NEAR(c->marks[1].second, 1.0, 1e-6);
}

TEST(Routines, WaitForAClipsLength) {
    CoreWorld w("clip");
    // A 0.25 s silent WAV: 8 kHz, 8 bit, mono.
    std::string wav = "RIFF";
    // Lowest byte first, as WAV requires: 8000 is 0x1F40 and becomes 40 1F 00 00.
    auto le32 = [](unsigned v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // Samples of 8 bits are unsigned, so silence is 128 and not 0. At 8000 bytes a second, 2000
    // bytes last 0.25 s.
    std::string data(2000, char(128));
    // The size after "RIFF" counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data header make 36, plus the 2000 samples.
    wav += le32(36 + data.size()) + "WAVEfmt " + le32(16) + std::string{1, 0, 1, 0} + le32(8000) + le32(8000) +
           std::string{1, 0, 8, 0} + "data" + le32(data.size()) + data;
    writeFile(w.dir + "/assets/Lines/x.wav", wav);
    auto clip = w.engine.resources().clip("Lines/x");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, 0.25, 1e-9);
    Waiter* c;
    worldWithWaiter(w, c);
    c->startRoutine(c->waitThen(clip->length));
    w.advance(0.3);
    ASSERT_EQ(c->marks.size(), 2u);
    EXPECT_NEAR(c->marks[1].second, 0.3, 1e-6);  // first frame at or past 0.25 on 0.1 s steps
}

TEST(Routines, StoppedMidWaitOrEndedWithTheirComponentOrObject) {
    CoreWorld w("stop");
    Waiter* c;
    worldWithWaiter(w, c);
    RoutineId id = c->startRoutine(c->waitThen(1.0));
    w.advance(0.5);
    c->stopRoutine(id);
    w.advance(1.0);
    // Only "begin" is there: the clock is at 1.5, past the wait's end, but the routine was stopped
    // at 0.5.
    EXPECT_EQ(c->marks.size(), 1u);

    c->startRoutine(c->waitThen(1.0));
    // Switched off and on with no frame between, so the routine has to end at the deactivation and
    // must not come back with the object. The second mark below is the new "begin"; a third would
    // be "after".
    c->object()->setActive(false);
    c->object()->setActive(true);
    w.advance(1.5);
    EXPECT_EQ(c->marks.size(), 2u) << "deactivating the object ends its routines";

    c->startRoutine(c->waitThen(1.0));
    c->object()->destroy();
    w.advance(1.5);  // must not touch the destroyed component
}

TEST(Routines, AwaitingAnotherRoutineWaitsForItsEnd) {
    CoreWorld w("nested");
    Waiter* c;
    worldWithWaiter(w, c);
    c->startRoutine(c->outer());
    w.advance(0.5);
    ASSERT_EQ(c->marks.size(), 2u) << "a routine waiting a frame does not resume in the frame it began to wait";
    EXPECT_EQ(c->marks[0].first, "inner");
    EXPECT_EQ(c->marks[1].first, "outer");
    EXPECT_DOUBLE_EQ(c->marks[0].second, c->marks[1].second);
    w.frame();
    ASSERT_EQ(c->marks.size(), 3u);
    EXPECT_EQ(c->marks[2].first, "frame");
    EXPECT_GT(c->marks[2].second, c->marks[1].second) << "it resumes in the next frame";
}

}  // namespace zb::test
