// The parents' page, opened from the settings (behind the grown-up gate): today or the last
// seven days at a glance. Minutes played a day as a bar chart of the week, the games played
// (their pack's tile, how often, how many finished, time, wrong tries, hints), what was asked by
// kind with the share right at the first try and what went well or was hard, the packs finished
// with their stars; the daily limit as a choice of one; "Clear the record" behind the gate.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/ui/label.h"

class ParentsPage : public zb::Component {
public:
    static void bind(zb::Binder<ParentsPage>& b);

    static constexpr int kChartDays = 7;
    static constexpr float kBarHeight = 170;   // the tallest bar
    static constexpr float kShareWidth = 200;  // a share bar when all was right at the first try
    static constexpr const char* kGuardsClear = "To clear the play record";

    // Fields (scene).
    zb::Weak<zb::Object> chart;       // "Day0".."Day6", oldest first: "Bar", "Minutes", "Name"
    zb::Weak<zb::Label> summary;      // the minutes of today and of the week in words
    zb::Weak<zb::Object> games;       // "Row0".."RowN": "Tile", "Name", "Minutes", "Detail", "Tries"; "None", "More"
    zb::Weak<zb::Object> kinds;       // "Letters", "Numbers", "Colours", "Shapes": "Track/Share", "Count", "Notes"
    zb::Weak<zb::Object> packs;       // one child a pack, each with a PackTile: "Star", "Count"
    zb::Weak<zb::Object> limit;       // the choices, each with a LimitChoice: "Dot"
    zb::Weak<zb::Label> limitNow;     // the limit in force, in words
    zb::Weak<zb::Object> rangeToday;  // "Dot" shows which range the games and the asking cover
    zb::Weak<zb::Object> rangeWeek;

    void started() override;
    void ShowToday();
    void ShowWeek();
    // A limit choice: minutes, 0 = off.
    void LimitChosen(int minutes);
    void ClearPressed();
    void BackToSettings();

    // Draws the page from the record again.
    void refresh();

private:
    int rangeDays_ = 1;
};

// One choice of the daily limit: its minutes, 0 = off.
class LimitChoice : public zb::Component {
public:
    static void bind(zb::Binder<LimitChoice>& b);
    int minutes = 0;
};
