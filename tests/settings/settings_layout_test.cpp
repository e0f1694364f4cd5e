// The settings scene and the parents' page as a grown-up sees them at 4:3, 16:9 and 20:9: every
// label and picture of a panel inside the panel's inner border, the title inside the header bar
// (clear of its line), everything on the screen. The gate says what it guards; inside the
// settings, reached through it, no second sum is asked; the back key closes a gate that shows.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/visual.h"
#include "shell/grown_up_gate.h"
#include "tests/settings/play_kit.h"
#include "tests/settings/settings_world.h"

using playkit::text;
using settingstest::SettingsWorld;

namespace {

struct Box {
    float left, right, bottom, top;
};

Box boxOf(zb::Object& o, const zb::Visual& v) {
    zb::Vec3 p = o.worldPosition();
    return {p.x - v.width / 2, p.x + v.width / 2, p.y - v.height / 2, p.y + v.height / 2};
}

void forEachVisual(zb::Object& o, const std::function<void(zb::Object&, const zb::Visual&)>& fn) {
    if (!o.isActiveInTree()) return;
    for (auto* v : o.getAll<zb::Visual>()) fn(o, *v);
    for (auto& c : o.children()) forEachVisual(*c, fn);
}

// The panel picture's inner border (its drawing: 34 of 800 wide, 34 of 560 high, in from the edge).
Box innerBorder(zb::Object& panel) {
    const zb::Visual& v = *panel.get<zb::Visual>();
    Box b = boxOf(panel, v);
    float dx = v.width * 34 / 800, dy = v.height * 34 / 560;
    return {b.left + dx, b.right - dx, b.bottom + dy, b.top - dy};
}

void expectLaidOut(SettingsWorld& w, const std::vector<std::string>& panels, int screenWidth) {
    for (const std::string& name : panels) {
        zb::Object& panel = w.get("UI Root/" + name);
        Box inner = innerBorder(panel);
        for (auto& child : panel.children())
            forEachVisual(*child, [&](zb::Object& o, const zb::Visual& v) {
                Box b = boxOf(o, v);
                EXPECT_TRUE(b.left >= inner.left && b.right <= inner.right && b.bottom >= inner.bottom && b.top <= inner.top)
                    << o.path() << " crosses the inner border of " << name;
            });
    }
    // The header bar is the background's top 120 of 1080, its line the last 8.
    Box title = boxOf(w.get("UI Root/Title"), *w.get("UI Root/Title").get<zb::Visual>());
    EXPECT_GE(title.bottom, 540 - 112) << "the title sits in the bar, above its line";
    EXPECT_LE(title.top, 540);
    const float halfWidth = 540.f * static_cast<float>(screenWidth) / 1080;
    forEachVisual(w.get("UI Root"), [&](zb::Object& o, const zb::Visual& v) {
        if (o.name() == "Background") return;
        Box b = boxOf(o, v);
        EXPECT_TRUE(b.left >= -halfWidth && b.right <= halfWidth)
            << o.path() << " is off a " << screenWidth << " wide screen";
    });
}

}  // namespace

TEST(SettingsLayout, EveryLabelInsideItsPanelAndTheTitleInTheBarAtEachShape) {
    for (int width : {1440, 1920, 2400}) {
        SCOPED_TRACE(width);
        SettingsWorld w;
        w->setScreenSize(static_cast<float>(width), 1080);
        ASSERT_TRUE(w.load("settings_temp"));
        expectLaidOut(w, {"Panel", "VolumePanel"}, width);
        // Every control answers a tap at this shape.
        w.tap("UI Root/Panel/Easy/Text");
        EXPECT_EQ(w->preferences().getString("DifficultyLevel"), "easy");
        w.tap("UI Root/VolumePanel/Music/Step1");
        EXPECT_EQ(w->preferences().getInt("volumeMusic", -1), 1);

        SettingsWorld p;
        p->setScreenSize(static_cast<float>(width), 1080);
        ASSERT_TRUE(p.load("Parents"));
        expectLaidOut(p, {"TimePanel", "LimitPanel", "PacksPanel", "GamesPanel", "AskedPanel"}, width);
    }
}

TEST(SettingsLayout, TheGateSaysWhatItGuardsAndTheSettingsAskNoSecondSum) {
    SettingsWorld w;
    w->preferences().setInt(GrownUpGate::kPreference, 1);
    ASSERT_TRUE(w.load("MainMenu"));
    const std::string caption = std::string(playkit::kGate) + "/Panel/Caption";
    w.tap("UI Root/ContactButton");
    EXPECT_EQ(text(w, caption), "Before leaving the game");
    w.pressBack();  // closes the gate: the menu stays, the app does not quit
    w.frame();
    EXPECT_EQ(w.find(playkit::kGate), nullptr);
    EXPECT_FALSE(w->quitRequested());
    EXPECT_TRUE(w.native().mails.empty());

    w.tap("UI Root/SettingsButton");
    EXPECT_EQ(text(w, caption), "To open the settings");
    playkit::passGate(w);
    w.frame();
    ASSERT_EQ(w->sceneName(), "settings_temp");

    w.tap("UI Root/ContactButton");
    EXPECT_EQ(w.find(playkit::kGate), nullptr) << "no second sum inside the settings";
    EXPECT_EQ(w.native().mails.size(), 1u);
    w.tap("UI Root/VolumePanel/ParentsButton");
    EXPECT_EQ(w.find(playkit::kGate), nullptr);
    w.frame();
    EXPECT_EQ(w->sceneName(), "Parents");
    w.pressBack();
    w.frame();
    EXPECT_EQ(w->sceneName(), "settings_temp") << "back from the parents' page returns to the settings";
    w.pressBack();
    w.frame();
    EXPECT_EQ(w->sceneName(), "MainMenu");
}
