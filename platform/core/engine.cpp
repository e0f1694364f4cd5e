/*
 * Runs the game's frame and owns the tree of objects. Each frame advances the clock, takes input,
 * steps components, fires due calls, resumes routines, animates, and only then frees what was
 * destroyed and changes scene. Destroying is therefore in two stages: destroy() clears the life
 * tokens at once, and flushDestroys runs the hooks and releases the memory at the end of the
 * frame. Hooks can create, destroy or deactivate anything, so the loops work on copied lists and
 * test each entry again before using it. Trace events are sent along the way when a sink is
 * listening.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/audio/audio_source.h"
#include "platform/core/scene_builder.h"
#include "platform/native/web.h"

namespace zb {

namespace {
// Depth first, each parent ahead of its children. The callers rely on this flat list so that hooks
// can change the tree while they go through it.
void collect(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (auto& c : o.children()) collect(*c, out);
}
}  // namespace

Engine::Engine(const TypeRegistry& registry, std::optional<std::uint64_t> seed)
    : registry_(registry), random_(seed), resources_(log_), prefs_(log_) {
    // Log lines also become trace events, so a trace shows errors in order with the calls around
    // them.
    log_.addSink([this](LogLevel level, const std::string& text) {
        if (tracing()) emit("log", {{"level", Value::fromString(levelName(level))}, {"text", Value::fromString(text)}});
    });
    prefs_.onChange = [this](const std::string& key, const Preferences::Item* v) {
        if (!tracing()) return;
        Value val;
        if (v) {
            if (auto* s = std::get_if<std::string>(v)) val = Value::fromString(*s);
            else if (auto* i = std::get_if<int>(v)) val = Value::fromNumber(*i);
            else val = Value::fromNumber(std::get<float>(*v));
        }
        emit("pref", {{"key", Value::fromString(key)}, {"value", val}});
    };
}

// Ends in one of three ways: the language is in use, it is held because the gate refused it for
// now (also true), or it failed and false is returned. A held language leaves the current one in
// use until languageArrived tries again.
bool Engine::setLanguage(const std::string& code, std::vector<std::string> spokenPrefixes) {
    if (code.empty() || code == Language::kEnglish) {
        heldLanguage_.clear();
        if (languageGate_) languageGate_(Language::kEnglish);
        language_.use(Language::kEnglish, "", "");
        resources_.setSpokenLanguage("", {});
        return true;
    }
    // The code becomes a single folder name under each content root, so a slash is refused even
    // where the path would otherwise be allowed.
    if (!Resources::safePath(code) || code.find('/') != std::string::npos) {
        log_.error("language '" + code + "' is no language folder's name; English kept");
        return false;
    }
    if (languageGate_ && !languageGate_(code)) {
        // Asking again for a language that is already held does not repeat the log line.
        if (heldLanguage_ != code) log_.info("language '" + code + "': held until its texts and voices arrive");
        heldLanguage_ = code;
        heldSpoken_ = std::move(spokenPrefixes);
        return true;
    }
    heldLanguage_.clear();
    // Roots are tried in order and the first one with a texts.tsv wins; texts are not merged
    // across roots.
    for (auto& root : resources_.roots()) {
        std::string file = root + "/" + code + "/texts.tsv";
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        language_.use(code, text.str(), file);
        resources_.setSpokenLanguage(code, std::move(spokenPrefixes));
        return true;
    }
    log_.error("language '" + code + "': no texts.tsv in the content; English kept");
    language_.use(Language::kEnglish, "", "");
    resources_.setSpokenLanguage("", {});
    return false;
}

bool Engine::languageArrived() {
    if (heldLanguage_.empty()) return false;
    // A copy is needed, because setLanguage takes the code by reference and clears heldLanguage_
    // before it uses the code to build the file name.
    std::string code = heldLanguage_;
    setLanguage(code, heldSpoken_);
    return !heldLanguage_.empty();
}

const std::string& Engine::heldLanguage() const { return heldLanguage_; }

Engine::~Engine() {
    // Routines are finished while the components they belong to still exist. The objects go last
    // but inside this body, so the log, the scheduler and the other members are still there when
    // components are destructed.
    for (auto& r : routines_) finishRoutine(*r);
    routines_.clear();
    mixer_.setOutput(nullptr);
    roots_.clear();
}

// ---- frame -------------------------------------------------------------------------------

void Engine::frame(double dt) {
    // While paused the clock stands still too, so delayed calls and delayed destroys keep their
    // remaining time.
    if (paused_) return;
    ++frame_;
    now_ += dt;
    if (web_) web_->poll();
    traceDownloads();
    input_.beginFrame(screenH_);
    if (inputModule_) inputModule_->handleInput(*this);
    stepComponents(static_cast<float>(dt));
    fireCalls();
    resumeRoutines();
    animateComponents(static_cast<float>(dt));
    mixer_.update(now_);
    // Freed only after all phases that run component code, so a pointer used earlier in the frame
    // stays valid. The scene change follows, when no component is in the middle of a step.
    flushDestroys();
    applySceneChange();
}

void Engine::traceDownloads() {
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        auto& r = **it;
        if (!r.done) {
            ++it;
            continue;
        }
        // The failure is logged even when nobody traces.
        if (!r.ok) log_.warn("download: '" + r.url + "' failed: " + r.error);
        if (tracing())
            emit("download", {{"url", Value::fromString(r.url)},
                              {"ok", Value::fromBool(r.ok)},
                              {"error", r.ok ? Value{} : Value::fromString(r.error)}});
        it = downloads_.erase(it);
    }
}

void Engine::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // frame() returns early while paused and no longer updates the mixer, so it has to be told
    // here.
    mixer_.setPaused(paused);
}

void Engine::collectRunning(std::vector<Weak<Component>>& out) const {
    forEachObject([&](Object& o) {
        if (!o.isActiveInTree()) return;
        for (auto& c : o.components())
            if (c->running()) out.emplace_back(c.get());
    });
}

// Two passes, so every component in the list has had started() before any of them steps and may
// rely on the others being ready. Components added by these hooks are not in the list and wait for
// the next frame.
void Engine::stepComponents(float dt) {
    std::vector<Weak<Component>> list;
    collectRunning(list);
    for (auto& w : list) {
        Component* c = w.get();
        if (c && c->running() && !c->startedDone) {
            // Set before the hook, so it cannot run twice.
            c->startedDone = true;
            c->started();
        }
    }
    for (auto& w : list) {
        Component* c = w.get();
        // A component that was switched off during the first pass and on again since has not been
        // started; it waits too.
        if (c && c->running() && c->startedDone) c->step(dt);
    }
}

void Engine::animateComponents(float dt) {
    std::vector<Weak<Component>> list;
    // Collected afresh, because steps, calls and routines may have changed what is running.
    collectRunning(list);
    for (auto& w : list)
        if (Component* c = w.get(); c && c->running()) c->animate(dt);
}

void Engine::fireCalls() {
    for (auto& call : scheduler_.takeDue(now_)) {
        Component* c = call.target.get();
        // Only life is tested here, not running(), so a disabled component still gets its calls.
        // They carry no argument; callNamed logs and refuses an operation that needs one.
        if (!c) continue;
        callNamed(*c, call.op, {}, call.period > 0 ? "repeating" : "delayed");
    }
}

// The parent's child list, or roots_ for an object without a parent, owns the object; the returned
// pointer does not. It is taken before the move empties the unique_ptr.
Object* Engine::createObject(const std::string& name, Object* parent) {
    auto o = std::make_unique<Object>(*this, name);
    Object* raw = o.get();
    o->parent_ = parent;
    if (parent) parent->children_.push_back(std::move(o));
    else roots_.push_back(std::move(o));
    return raw;
}

void Engine::forEachObject(const std::function<void(Object&)>& fn) const {
    std::vector<Object*> all;
    for (auto& r : roots_) collect(*r, all);
    // fn may create or destroy objects: new ones are not visited, and those destroyed by an
    // earlier turn are skipped. It must not free objects directly, as the list holds plain
    // pointers.
    for (Object* o : all)
        if (o->alive()) fn(*o);
}

Object* Engine::findByName(const std::string& name) const {
    Object* found = nullptr;
    forEachObject([&](Object& o) {
        // The first match in tree order wins, and inactive objects are not found.
        if (!found && o.name() == name && o.isActiveInTree()) found = &o;
    });
    return found;
}

Object* Engine::findByPath(const std::string& path) const {
    // "UI/Menu/Title" splits into the root "UI" and the rest "Menu/Title". Roots may share a name,
    // so when the rest is not found under one, the next is tried.
    std::string head = path.substr(0, path.find('/'));
    std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
    for (auto& r : roots_) {
        if (!r->alive() || r->name() != head) continue;
        Object* o = rest.empty() ? r.get() : r->findPath(rest);
        if (o) return o;
    }
    return nullptr;
}

Object* Engine::findTagged(const std::string& tag) const {
    Object* found = nullptr;
    forEachObject([&](Object& o) {
        if (!found && o.tag() == tag && o.isActiveInTree()) found = &o;
    });
    return found;
}

std::vector<Object*> Engine::findAllTagged(const std::string& tag) const {
    std::vector<Object*> out;
    forEachObject([&](Object& o) {
        if (o.tag() == tag && o.isActiveInTree()) out.push_back(&o);
    });
    return out;
}

void Engine::keepAcrossScenes(Object* o) {
    if (!o) return;
    // Read before the object leaves its parent, since the world position depends on it.
    Vec3 world = o->worldPosition();
    if (o->parent()) {
        o->setParent(nullptr);
        o->setLocalPosition(world);
    }
    o->keepAcrossScenes = true;
}

// Runs the created hook once for each component in the active part of the tree. Inactive objects
// are passed over and get theirs from objectActivated later.
void Engine::runCreated(Object& root) {
    std::vector<Object*> all;
    collect(root, all);
    for (Object* o : all) {
        if (!o->alive() || !o->isActiveInTree()) continue;
        // A created hook may add components to this same object and so change its list;
        // componentAdded runs the hook for those.
        std::vector<Weak<Component>> comps;
        for (auto& c : o->components()) comps.emplace_back(c.get());
        for (auto& w : comps) {
            Component* c = w.get();
            if (!c || c->createdDone || !o->isActiveInTree()) continue;
            // Set before the call, so a hook that activates objects and leads back here does not
            // run it a second time.
            c->createdDone = true;
            c->created();
        }
    }
}

void Engine::componentAdded(Component* c) {
    Object* o = c->object();
    // On an inactive object the hook waits until objectActivated.
    if (o->isActiveInTree() && !c->createdDone) {
        c->createdDone = true;
        c->created();
    }
}

void Engine::objectActivated(Object* o, bool on) {
    if (on) {
        // Created hooks come first, so a component that becomes active for the first time gets
        // created() and then activeChanged(true).
        runCreated(*o);
        std::vector<Object*> all;
        collect(*o, all);
        for (Object* x : all)
            if (x->isActiveInTree())
                for (auto& c : x->components())
                    if (c->alive() && c->createdDone) c->activeChanged(true);
        return;
    }
    std::vector<Object*> all;
    collect(*o, all);
    for (Object* x : all)
        for (auto& c : x->components()) {
            if (!c->alive() || !c->createdDone) continue;
            // Routines end with deactivation, before the hook hears of it. Scheduled calls are not
            // cancelled here.
            stopRoutines(c.get());
            c->activeChanged(false);
        }
}

void Engine::enabledChanged(Component* c, bool on) {
    // A component that has not been created yet is not told; it can read its flag in created().
    if (c->createdDone) c->enabledChanged(on);
}

// Marks the whole subtree at once, so nothing below a destroyed object counts as alive for the
// rest of the frame, although the memory stays until flushDestroys.
void Engine::markGone(Object* o) {
    std::vector<Object*> all;
    collect(*o, all);
    for (Object* x : all) {
        x->pendingDestroy_ = true;
        x->token_->alive = false;
        for (auto& c : x->components_) c->token_->alive = false;
    }
}

void Engine::destroy(Object* o, float delay) {
    if (!o || !o->alive()) return;
    if (delay > 0) {
        // Kept as a weak handle, because the object may be destroyed by other means before the
        // delay is over.
        delayedDestroys_.push_back({now_ + delay, Weak<Object>(o), {}});
        return;
    }
    if (tracing()) emit("destroy", {{"object", Value::fromString(o->path())}});
    markGone(o);
    pendingDestroy_.push_back(o);
}

void Engine::destroy(Component* c, float delay) {
    if (!c || !c->alive()) return;
    if (delay > 0) {
        delayedDestroys_.push_back({now_ + delay, {}, Weak<Component>(c)});
        return;
    }
    c->token_->alive = false;
    pendingComponents_.push_back(c);
}

void Engine::destroyComponentNow(Component* c) {
    // destroyed() is paired with created(): a component that never became active gets neither. The
    // hook runs first, so calls it schedules are cancelled below.
    if (c->createdDone) c->destroyed();
    detachRoutines(c);
    scheduler_.cancel(c, {});
}

void Engine::destroyNow(Object* o) {
    // All destroyed hooks run while the whole subtree still exists. Erasing the one owning pointer
    // then frees the object with everything under it.
    std::vector<Object*> all;
    collect(*o, all);
    for (Object* x : all)
        for (auto& c : x->components_) destroyComponentNow(c.get());
    auto& siblings = o->parent_ ? o->parent_->children_ : roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == o) {
            siblings.erase(it);
            break;
        }
}

void Engine::flushDestroys() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        // The clock is a sum of frame times and may fall just short: ten frames of 0.1 add up to
        // slightly less than 1, and the margin still lets a delay of 1 end on the tenth.
        if (it->due <= now_ + 1e-6) {
            auto d = *it;
            it = delayedDestroys_.erase(it);
            if (Object* o = d.object.get()) destroy(o, 0);
            if (Component* c = d.component.get()) destroy(c, 0);
        } else {
            ++it;
        }
    }
    // Destroy hooks may destroy more; keep going until nothing is left.
    while (!pendingDestroy_.empty() || !pendingComponents_.empty()) {
        // The list is taken away before the loop, so a hook that destroys more adds to a fresh
        // one, which the next round handles.
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (Component* c : comps) {
            Object* o = c->object();
            if (o->pendingDestroy_) continue;  // goes with its object
            destroyComponentNow(c);
            std::erase_if(o->components_, [c](auto& p) { return p.get() == c; });
        }
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // Parents first would free children twice: drop those below another pending object.
        for (Object* o : objs) {
            bool underOther = false;
            for (Object* p = o->parent_; p; p = p->parent_)
                if (std::find(objs.begin(), objs.end(), p) != objs.end()) underOther = true;
            // Objects left out here are freed, hooks included, by destroyNow of the one above
            // them.
            if (!underOther) destroyNow(o);
        }
    }
    scheduler_.dropDead();
}

// ---- calls by name -----------------------------------------------------------------------

bool Engine::callNamed(Component& c, const std::string& op, const Arg& arg, const char* via) {
    const OpInfo* info = c.type() ? c.type()->op(op) : nullptr;
    if (!info) {
        log_.error("call: '" + c.typeName() + "' has no operation '" + op + "'");
        return false;
    }
    // An operation without an argument accepts a call that brings one; any other form must match
    // exactly.
    if (info->form != ArgForm::None && info->form != arg.form()) {
        log_.error("call: '" + c.typeName() + "." + op + "' takes " + argFormName(info->form) + ", was given " +
                   arg.describe());
        return false;
    }
    // The handle may have been filled long before the call, and its object destroyed since.
    if (info->form == ArgForm::Object && !std::get<Weak<Object>>(arg.value)) {
        log_.error("call: '" + c.typeName() + "." + op + "' was given a destroyed object");
        return false;
    }
    // Sent before the operation runs, so calls it makes in turn appear after it in the trace.
    if (tracing())
        emit("call", {{"object", Value::fromString(c.object()->path())},
                      {"component", Value::fromString(c.typeName())},
                      {"op", Value::fromString(op)},
                      {"via", Value::fromString(via)}});
    info->run(c, arg);
    return true;
}

// ---- misc --------------------------------------------------------------------------------

void Engine::quit() {
    quit_ = true;
    if (tracing()) emit("quit", {});
}

int Engine::addTraceSink(TraceSink sink) {
    // The number stored is the one returned, and it counts up, so removing a sink does not change
    // the others' numbers.
    traceSinks_.emplace_back(traceIds_, std::move(sink));
    return traceIds_++;
}

void Engine::removeTraceSink(int id) {
    std::erase_if(traceSinks_, [id](auto& s) { return s.first == id; });
}

void Engine::emit(const std::string& ev, std::vector<std::pair<std::string, Value>> fields) {
    if (traceSinks_.empty()) return;
    TraceEvent e{now_, ev, std::move(fields)};
    // A copy, because a sink may add or remove sinks while it is called. One removed by an earlier
    // sink still gets this event.
    auto sinks = traceSinks_;
    for (auto& [id, s] : sinks) s(e);
}

}  // namespace zb
