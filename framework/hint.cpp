#include "framework/hint.h"

#include <algorithm>
#include <climits>

#include "framework/feedback.h"
#include "platform/ui/button.h"
#include "platform/ui/collider.h"
#include "platform/ui/picture.h"
#include "platform/ui/visual.h"

namespace {

// Where a target is drawn: its own picture or label, else everything drawn below it, else its
// touch area. `depth` is the lowest depth drawn there (INT_MAX when nothing is drawn).
struct Footprint {
    zb::Rect rect;
    int depth = INT_MAX;
};

void addDrawn(const zb::Object& o, Footprint& f) {
    if (!o.alive() || !o.isActiveInTree()) return;
    if (auto* v = o.get<zb::Visual>(); v && v->running()) {
        zb::Rect r = zb::visualRect(o);
        if (!r.empty()) {
            f.rect = f.rect.empty() ? r
                                    : zb::Rect{std::min(f.rect.left, r.left), std::min(f.rect.bottom, r.bottom),
                                               std::max(f.rect.right, r.right), std::max(f.rect.top, r.top)};
            f.depth = std::min(f.depth, v->depth);
        }
    }
    for (auto& c : o.children()) addDrawn(*c, f);
}

Footprint footprintOf(const zb::Object& target) {
    Footprint f;
    if (auto* v = target.get<zb::Visual>(); v && v->running() && !zb::visualRect(target).empty()) {
        f.rect = zb::visualRect(target);
        f.depth = v->depth;
    } else {
        addDrawn(target, f);
    }
    if (f.rect.empty())
        if (auto* c = target.get<zb::Collider>()) f.rect = c->worldRect();
    if (f.rect.empty()) f.rect = zb::Rect::centred(target.worldPosition(), 0, 0);
    return f;
}

}  // namespace

Hint* Hint::in(zb::Engine& e) {
    zb::Object* gc = e.findTagged("GameController");
    return gc ? &on(*gc) : nullptr;
}

Hint& Hint::on(zb::Object& o) {
    if (auto* h = o.get<Hint>()) return *h;
    return *o.add<Hint>();
}

void Hint::answerButton(const std::string& op) {
    answerButton([op] { return op; });
}

void Hint::answerButton(std::function<std::string()> op) {
    answerWhere<zb::Button>([op](zb::Button& b) {
        if (!b.running()) return false;
        std::string want = op();
        for (auto& binding : b.bindings)
            if (!want.empty() && binding.op == want) return true;
        return false;
    });
}

bool Hint::wanted() const { return engine().preferences().getInt(kPreference, 1) != 0; }

zb::Object* Hint::rightTarget(zb::Object* given) const {
    if (hasAnswer()) return answer_();
    return given ? given : lastPlace_.get();
}

void Hint::missed(zb::Object* rightPlace) {
    if (rightPlace) lastPlace_ = rightPlace;
    ++misses_;
    refresh(rightPlace);
}

void Hint::holding(zb::Object* rightPlace) {
    if (rightPlace) lastPlace_ = rightPlace;
    if (glow_.get() && rightPlace && !hasAnswer()) show(rightPlace);
}

void Hint::solved() {
    misses_ = 0;
    hide();
}

void Hint::refresh(zb::Object* given) {
    if (misses_ < kMissesBeforeHint || noGlow_) return;
    zb::Object* t = rightTarget(given);
    if (!t || !t->isActiveInTree()) {
        hide();
        return;
    }
    if (glow_.get() && t == target_.get()) return;
    // Read now, so a grown-up's switch counts from the next hint on.
    if (wanted()) show(t);
    else hide();
}

void Hint::show(zb::Object* target) {
    target_ = target;
    if (!glow_.get()) {
        zb::Object* root = engine().findByName("UI Root");
        zb::Object* g = root ? engine().instantiateUnder(kGlowTemplate, root) : engine().instantiate(kGlowTemplate);
        if (!g) {
            engine().log().error("hint: template '" + std::string(kGlowTemplate) + "' is missing: no glow shown");
            noGlow_ = true;
            return;
        }
        glow_ = g;
        Feedback(*this).hintShown();
    }
    follow();
}

void Hint::hide() {
    if (zb::Object* g = glow_.get()) g->destroy();
    glow_ = nullptr;
    target_ = nullptr;
}

void Hint::step(float) {
    if (hasAnswer()) refresh(nullptr);
    if (glow_.get()) follow();
}

void Hint::follow() {
    zb::Object* g = glow_.get();
    zb::Object* t = target_.get();
    if (!g) return;
    if (!t) {
        // The target was used up (a popped balloon, a spot wiped away): the child got it right.
        solved();
        return;
    }
    if (!t->isActiveInTree()) {
        // Hidden for now (a duck ducking down): the glow goes and comes back with the answer.
        hide();
        return;
    }
    Footprint f = footprintOf(*t);
    float w = std::max((f.rect.right - f.rect.left) * kGlowGrowth, kSmallestGlow);
    float h = std::max((f.rect.top - f.rect.bottom) * kGlowGrowth, kSmallestGlow);
    g->setWorldPosition({(f.rect.left + f.rect.right) / 2, (f.rect.bottom + f.rect.top) / 2, 0});
    if (auto* p = g->get<zb::Picture>()) {
        zb::Vec3 s = g->parent() ? g->parent()->worldScale() : zb::Vec3{1, 1, 1};
        p->width = w / (s.x != 0 ? s.x : 1);
        p->height = h / (s.y != 0 ? s.y : 1);
        // Just under the target, so the target stays whole and the glow shows round it.
        if (f.depth != INT_MAX) p->depth = f.depth - 1;
    }
}
