/*
 * Draws the play record as charts, lists and short texts, always as a whole. Presses that change
 * the range, the limit or the record store the change first and then call refresh(), which reads
 * the record, the preferences and the day again, so no drawn value is kept from one drawing to the
 * next. The record belongs to PlayRecorder and is only read here; clearing it is left to the
 * recorder, after the grown-up gate agrees. Objects are looked up by name, and one that is not
 * found is passed over.
 */
#include "shell/parents_page.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/picture.h"
#include "shell/daily_limit.h"
#include "shell/grown_up_gate.h"
#include "shell/pack_picker.h"
#include "shell/play_day.h"
#include "shell/play_recorder.h"
#include "shell/play_summary.h"

namespace {

// Accepts a null object and does nothing when the child or its Label is not there, so callers need
// no checks of their own.
void setLabel(zb::Object* o, const std::string& child, const std::string& text) {
    zb::Object* c = o ? o->child(child) : nullptr;
    if (auto* l = c ? c->get<zb::Label>() : nullptr) l->setText(text);
}

zb::Picture* pictureOf(zb::Object* o, const std::string& child) {
    zb::Object* c = o ? o->child(child) : nullptr;
    return c ? c->get<zb::Picture>() : nullptr;
}

void showDot(zb::Object* choice, bool on) {
    if (auto* p = pictureOf(choice, "Dot")) p->setTexture(on ? "Textures/UI/radio_on" : "Textures/UI/radio_off");
}

// Rounds to whole minutes before choosing the form, so 59.6 becomes 60 and reads "1 h 0 min", not
// "60 min"; 135 reads "2 h 15 min".
std::string minutesText(double minutes) {
    int m = static_cast<int>(std::lround(minutes));
    if (m < 60) return std::to_string(m) + " min";
    return std::to_string(m / 60) + " h " + std::to_string(m % 60) + " min";
}

std::string plural(int n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Takes the first `most` items in the order given and drops the rest without a mark.
std::string joined(const std::vector<std::string>& items, size_t most) {
    std::string out;
    for (size_t i = 0; i < items.size() && i < most; ++i) out += (i ? " " : "") + items[i];
    return out;
}

}  // namespace

// refresh() compares this value with the limit in force to decide which choice has its dot on.
void LimitChoice::bind(zb::Binder<LimitChoice>& b) { b.field("minutes", &LimitChoice::minutes); }

void ParentsPage::bind(zb::Binder<ParentsPage>& b) {
    b.field("chart", &ParentsPage::chart)
        .field("summary", &ParentsPage::summary)
        .field("games", &ParentsPage::games)
        .field("kinds", &ParentsPage::kinds)
        .field("packs", &ParentsPage::packs)
        .field("limit", &ParentsPage::limit)
        .field("limitNow", &ParentsPage::limitNow)
        .field("rangeToday", &ParentsPage::rangeToday)
        .field("rangeWeek", &ParentsPage::rangeWeek);
    b.op("ShowToday", &ParentsPage::ShowToday)
        .op("ShowWeek", &ParentsPage::ShowWeek)
        .op("LimitChosen", &ParentsPage::LimitChosen)
        .op("ClearPressed", &ParentsPage::ClearPressed)
        .op("BackToSettings", &ParentsPage::BackToSettings);
}

void ParentsPage::started() { refresh(); }

void ParentsPage::ShowToday() {
    rangeDays_ = 1;
    refresh();
}

// Only the games and the asked kinds follow the range; the chart and the summary line cover seven
// days in either case.
void ParentsPage::ShowWeek() {
    rangeDays_ = kChartDays;
    refresh();
}

void ParentsPage::LimitChosen(int minutes) {
    auto& prefs = engine().preferences();
    // A negative value is stored as 0, which means no limit.
    if (minutes > 0) prefs.setInt(dailylimit::kPreference, minutes);
    else prefs.setInt(dailylimit::kPreference, 0);
    refresh();
}

void ParentsPage::ClearPressed() {
    // The gate's answer may come after this page is gone, so the callback holds a weak handle and
    // gives up when it is empty. A plain `this` could dangle.
    zb::Weak<ParentsPage> self(this);
    GrownUpGate::ask(
        engine(),
        [self] {
            ParentsPage* p = self.get();
            if (!p) return;
            if (auto* r = PlayRecorder::Instance()) r->clear();
            p->refresh();
        },
        kGuardsClear);
}

void ParentsPage::BackToSettings() { engine().requestScene(PlayRecorder::kSettings); }

void ParentsPage::refresh() {
    auto& e = engine();
    PlayRecorder* recorder = PlayRecorder::Instance();
    // An empty record stands in when there is no recorder. It is static because `record` is a
    // reference that must stay valid to the end of refresh().
    static const PlayRecord kNone;
    const PlayRecord& record = recorder ? recorder->record() : kNone;
    const std::string today = playday::today();
    // The chart length and the range are passed separately. `minutes` and `dayNames` need
    // kChartDays entries with today last, as they are indexed by day and `minutes` is read with
    // back() below.
    PlaySummary s = summarise(record, today, kChartDays, rangeDays_);

    // Minutes a day: the bars stand on one line, the tallest at kBarHeight (an hour at least
    // fills no less than the limit would).
    int limitMinutes = dailylimit::minutes(e.preferences());
    // The scale is the largest of 10 minutes, the limit and the busiest day. The 10 avoids a
    // division by zero and keeps a day of two minutes from filling the chart. With a limit of 30
    // and a busiest day of 85, a day of 30 minutes is 30 / 85 * 170 = 60 high.
    double top = std::max({10.0, static_cast<double>(limitMinutes), *std::max_element(s.minutes.begin(), s.minutes.end())});
    if (zb::Object* c = chart.get())
        for (int i = 0; i < kChartDays; ++i) {
            zb::Object* day = c->child("Day" + std::to_string(i));
            if (!day) continue;
            double m = s.minutes[static_cast<size_t>(i)];
            if (zb::Object* bar = day->child("Bar"))
                if (auto* p = bar->get<zb::Picture>()) {
                    // At least 6 high, so a day without play still shows a stub on the line.
                    float h = std::max(6.f, static_cast<float>(m / top) * kBarHeight);
                    p->height = h;
                    // The bar is placed by its middle, so raising it by half its height keeps its
                    // foot on the line. The label below repeats the height sum to sit 20 above the
                    // bar's top.
                    bar->setLocalPosition({0, h / 2, 0});
                }
            if (zb::Object* label = day->child("Minutes"))
                label->setLocalPosition({0, std::max(6.f, static_cast<float>(m / top) * kBarHeight) + 20, 0});
            // Under half a minute would round to "0", so the label is left blank.
            setLabel(day, "Minutes", m >= 0.5 ? std::to_string(static_cast<int>(std::lround(m))) : "");
            bool isToday = i == kChartDays - 1;
            setLabel(day, "Name", isToday ? "Today" : playday::weekday(s.dayNames[static_cast<size_t>(i)]));
        }
    double week = 0;
    for (double m : s.minutes) week += m;
    if (auto* l = summary.get())
        l->setText("Today " + minutesText(s.minutes.back()) + "   Last 7 days " + minutesText(week));

    // The games played, most played first.
    if (zb::Object* g = games.get()) {
        size_t shown = 0;
        // The scene decides how many rows there are: the loop ends at the first number not found,
        // so rows must be numbered from 0 without gaps. Rows beyond the games are hidden, since an
        // earlier drawing may have filled them.
        for (size_t i = 0;; ++i) {
            zb::Object* row = g->child("Row" + std::to_string(i));
            if (!row) break;
            bool has = i < s.games.size();
            row->setActive(has);
            if (!has) continue;
            const GameLine& line = s.games[i];
            ++shown;
            if (auto* p = pictureOf(row, "Tile"))
                p->setTexture("Textures/Packs/" + (line.pack.empty() ? std::string(PackPicker::kRotation) : line.pack));
            setLabel(row, "Name", gameTitle(line.scene));
            setLabel(row, "Minutes", minutesText(line.seconds / 60.0));
            setLabel(row, "Detail",
                     "played " + std::to_string(line.started) + ", finished " + std::to_string(line.finished));
            std::string tries = plural(line.wrong, "wrong try", "wrong tries");
            if (line.hints) tries += ", " + plural(line.hints, "hint", "hints");
            setLabel(row, "Tries", tries);
        }
        if (zb::Object* none = g->child("None")) none->setActive(s.games.empty());
        // With 8 rows and 11 games this reads "and 3 more". The text is emptied otherwise, to
        // remove what a longer list left there.
        if (shown < s.games.size()) setLabel(g, "More", "and " + std::to_string(s.games.size() - shown) + " more");
        else setLabel(g, "More", "");
    }

    // What was asked, by kind.
    if (zb::Object* k = kinds.get())
        for (const AskedKind& kind : s.kinds) {
            // The row is found by the kind's name, so the names in the summary and in the scene
            // must agree.
            zb::Object* row = k->child(kind.name);
            if (!row) continue;
            // A kind never asked has no share to compute; the test keeps 0 / 0 out.
            float share = kind.asked ? static_cast<float>(kind.firstTry) / static_cast<float>(kind.asked) : 0.f;
            // The share right at the first try fills the track from its left end.
            zb::Object* track = row->child("Track");
            if (zb::Object* bar = track ? track->child("Share") : nullptr)
                if (auto* p = bar->get<zb::Picture>()) {
                    // For 8 of 10 the bar is 0.8 * 200 = 160 wide and moves to (160 - 200) / 2 =
                    // -20, so its left end stays at -100, the track's end. A small share is
                    // widened to 12 to be seen, and a share of zero is hidden instead.
                    float w = std::max(12.f, share * kShareWidth);
                    p->width = w;
                    bar->setLocalPosition({(w - kShareWidth) / 2, 0, 0});
                    bar->setActive(kind.firstTry > 0);
                }
            setLabel(row, "Count",
                     kind.asked ? std::to_string(kind.firstTry) + " of " + std::to_string(kind.asked) : "not asked");
            std::string notes;
            if (!kind.well.empty()) notes += "went well: " + joined(kind.well, 6);
            if (!kind.hard.empty()) notes += std::string(notes.empty() ? "" : "   ") + "hard: " + joined(kind.hard, 6);
            setLabel(row, "Notes", notes);
        }

    // The packs, a star for each time one was played through.
    if (zb::Object* p = packs.get())
        for (auto& child : p->children()) {
            auto* tile = child->get<PackTile>();
            if (!tile) continue;
            // find() is used because the record is const here and a pack without stars has no
            // entry.
            auto it = record.packStars.find(tile->pack);
            int stars = it == record.packStars.end() ? 0 : it->second;
            if (auto* pic = child->get<zb::Picture>()) pic->setAlpha(stars ? 1.f : 0.35f);
            if (zb::Object* star = child->child("Star")) star->setActive(stars > 0);
            setLabel(child.get(), "Count", stars > 1 ? "x" + std::to_string(stars) : "");
        }

    // The daily limit.
    if (zb::Object* l = limit.get())
        for (auto& child : l->children())
            if (auto* c = child->get<LimitChoice>()) showDot(child.get(), c->minutes == limitMinutes);
    if (auto* l = limitNow.get()) {
        if (limitMinutes <= 0) l->setText("No daily limit");
        else {
            // Uses today's unrounded minutes: a limit of 30 with 12.4 played leaves 17.6, shown as
            // "18 min left today".
            double left = limitMinutes - s.minutes.back();
            l->setText(std::to_string(limitMinutes) + " minutes a day" +
                       (left > 0 ? ", " + minutesText(left) + " left today" : ", reached today"));
        }
    }
    showDot(rangeToday.get(), rangeDays_ == 1);
    showDot(rangeWeek.get(), rangeDays_ != 1);
}
