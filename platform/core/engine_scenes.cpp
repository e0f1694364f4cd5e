// The engine's scenes and templates: the scene folder and its order, loading a scene by name
// after the frame, and building template instances.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/content_file.h"
#include "platform/core/engine.h"
#include "platform/core/scene_builder.h"

namespace zb {

// ---- scenes ------------------------------------------------------------------------------

namespace {
// The order file of one folder: a scene name a line, '#' comments and blank lines left out.
std::vector<std::string> readOrder(const std::string& file) {
    // A file that cannot be opened gives no lines, so a missing order file counts as an empty one.
    std::ifstream in(file);
    std::vector<std::string> order;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // Only the end of a line was trimmed: "lobby \r" gives "lobby", while a leading space
        // stays part of the name.
        if (!line.empty() && line[0] != '#') order.push_back(line);
    }
    return order;
}
}  // namespace

// Directory iteration has no set order, so the sort is what makes the scene order and the choice
// between packs the same on every run. A folder that cannot be opened gives an empty list through
// the error code, not an exception.
std::vector<std::string> Engine::sceneSubfolders() const {
    std::vector<std::string> subs;
    std::error_code ec;
    for (auto& ent : std::filesystem::directory_iterator(sceneFolder_, ec))
        if (ent.is_directory(ec)) subs.push_back(ent.path().filename().string());
    std::sort(subs.begin(), subs.end());
    return subs;
}

void Engine::setSceneFolder(std::string folder) {
    sceneFolder_ = std::move(folder);
    // The cached groups were read from the previous folder.
    groups_.reset();
    // The folder's own order first (shell and rotation), then each pack folder's, by folder name.
    std::vector<std::string> order = readOrder(sceneFolder_ + "/order.txt");
    // A name listed in two order files is kept twice, and requestScene(int) counts both entries.
    for (auto& sub : sceneSubfolders())
        for (auto& name : readOrder(sceneFolder_ + "/" + sub + "/order.txt")) order.push_back(name);
    // With no names found, the order already in force stays, for example one given through
    // setSceneOrder.
    if (!order.empty()) sceneOrder_ = std::move(order);
}

// Only a bare name is accepted, so a caller cannot pick a pack with "pack/name". When several
// folders hold the same name, the top folder wins, then the first pack in sorted order.
std::optional<std::string> Engine::sceneFile(const std::string& name) const {
    if (name.empty() || !Resources::safePath(name) || name.find('/') != std::string::npos) return std::nullopt;
    std::string top = findContentFile(sceneFolder_, name);
    if (!top.empty()) return top;
    for (auto& sub : sceneSubfolders()) {
        std::string f = findContentFile(sceneFolder_ + "/" + sub, name);
        if (!f.empty()) return f;
    }
    return std::nullopt;
}

const std::vector<Engine::SceneGroup>& Engine::sceneGroups() const {
    // The returned reference points into this cache, so it holds only until setSceneFolder resets
    // it.
    if (groups_) return *groups_;  // the content does not change while the game runs
    std::vector<SceneGroup> groups;
    for (auto& sub : sceneSubfolders()) {
        SceneGroup g{sub, {}};
        for (auto& name : readOrder(sceneFolder_ + "/" + sub + "/order.txt"))
            if (!findContentFile(sceneFolder_ + "/" + sub, name).empty()) g.scenes.push_back(name);
        // A subfolder without an order file still gets its group, with an empty scene list.
        groups.push_back(std::move(g));
    }
    groups_ = std::move(groups);
    return *groups_;
}

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> names;
    auto add = [&](const std::string& dir) {
        std::error_code ec;
        for (auto& ent : std::filesystem::directory_iterator(dir, ec))
            if (std::string stem = contentFileStem(ent.path()); !stem.empty() && ent.is_regular_file(ec))
                names.push_back(stem);
    };
    add(sceneFolder_);
    for (auto& sub : sceneSubfolders()) add(sceneFolder_ + "/" + sub);
    // std::unique drops only neighbouring duplicates, so the sort must come first; a name present
    // in two folders is then listed once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The name is not checked here: an unknown one is logged when the change is applied, and the
// current scene stays.
void Engine::requestScene(const std::string& name) { requestedScene_ = name; }

void Engine::requestScene(int index) {
    // A bad index leaves an earlier request waiting.
    if (index < 0 || index >= static_cast<int>(sceneOrder_.size())) {
        log_.error("scene: no scene number " + std::to_string(index));
        return;
    }
    requestedScene_ = sceneOrder_[index];
}

void Engine::applySceneChange() {
    if (!requestedScene_) return;
    std::string name = *requestedScene_;
    if (sceneGate_) {
        SceneGate g = sceneGate_(name);
        // The request is left set, which is what makes the gate be asked again after the next
        // frame.
        if (g == SceneGate::Wait) return;
        if (g == SceneGate::Drop) {
            requestedScene_.reset();
            return;
        }
    }
    // Cleared before the load, because creation steps and sceneLoaded run inside replaceScene and
    // may request another scene. Clearing afterwards would lose that request.
    requestedScene_.reset();
    replaceScene(name);
}

bool Engine::loadSceneNow(const std::string& name) { return replaceScene(name); }

// Everything that can fail comes first: finding, reading, parsing and building into a separate
// list. The old objects are touched only once the new ones exist, so a false return leaves the
// current scene running.
bool Engine::replaceScene(const std::string& name) {
    auto file = sceneFile(name);
    if (!file) {
        log_.error("scene: no scene named '" + name + "'");
        return false;
    }
    std::string text, perr;
    Value doc;
    if (std::string other = otherContentForm(*file); !other.empty()) resources().noteBothForms(*file, other);
    if (!readContentFile(*file, text, perr) || !parseJson(text, doc, perr)) {
        log_.error("scene: " + *file + ": " + perr);
        return false;
    }
    SceneBuilder builder(*this, *file);
    std::vector<std::unique_ptr<Object>> fresh;
    if (!builder.buildScene(doc, fresh)) {
        for (auto& e : builder.errors()) log_.error("scene: " + e);
        return false;
    }
    // Out with the old scene (survivors stay), in with the new one.
    for (auto& r : roots_)
        if (r->alive() && !r->keepAcrossScenes) {
            markGone(r.get());
            pendingDestroy_.push_back(r.get());
        }
    // The old roots go before the new ones join roots_, and whatever runs during this flush still
    // reads the old scene name.
    flushDestroys();
    sceneName_ = name;
    // Creation steps may instantiate templates, which appends to roots_ and could invalidate an
    // iterator over it, so the new roots are walked through this separate list.
    std::vector<Object*> added;
    for (auto& r : fresh) {
        added.push_back(r.get());
        roots_.push_back(std::move(r));
    }
    // Starts only after every new root is in roots_, so a creation step can find objects from
    // roots further down the file. An earlier step may have destroyed a later root, hence the
    // alive check.
    for (Object* r : added)
        if (r->alive()) runCreated(*r);
    resources_.releaseUnused();
    // Weak handles, since one component's sceneLoaded may destroy another that is still to be
    // told.
    std::vector<Weak<Component>> all;
    collectRunning(all);
    for (auto& w : all)
        if (Component* c = w.get(); c && c->createdDone) c->sceneLoaded(name);
    if (tracing()) emit("scene", {{"name", Value::fromString(name)}});
    return true;
}

// ---- templates ---------------------------------------------------------------------------

Object* Engine::buildTemplate(const std::string& templatePath, Object* parent, const Vec3* worldPos) {
    std::string file;
    const Value* data = resources_.templateData(templatePath, &file);
    if (!data) return nullptr;
    SceneBuilder builder(*this, file);
    auto root = builder.buildTemplate(*data);
    if (!root) {
        for (auto& e : builder.errors()) log_.error("template: " + e);
        return nullptr;
    }
    // Taken before the move below, which leaves root null.
    Object* raw = root.get();
    root->parent_ = parent;
    if (parent) parent->children_.push_back(std::move(root));
    else roots_.push_back(std::move(root));
    // Placed after linking, as a world position depends on the parent. A given point also zeroes
    // the template root's own rotation; without one, both position and rotation stay as built.
    if (worldPos) {
        raw->setWorldPosition(*worldPos);
        raw->setLocalRotation({0, 0, 0});
    }
    // Emitted ahead of the creation steps, so the spawn precedes any trace events they emit.
    if (tracing()) {
        Value pos = FieldCodec<Vec3>::write(raw->worldPosition());
        emit("spawn",
             {{"template", Value::fromString(templatePath)}, {"object", Value::fromString(raw->path())}, {"pos", pos}});
    }
    runCreated(*raw);
    return raw;
}

Object* Engine::instantiate(const std::string& templatePath) { return buildTemplate(templatePath, nullptr, nullptr); }
Object* Engine::instantiate(const std::string& templatePath, const Vec3& worldPos) {
    return buildTemplate(templatePath, nullptr, &worldPos);
}
Object* Engine::instantiateUnder(const std::string& templatePath, Object* parent) {
    // Without this check a null parent would turn the instance into a scene root.
    if (!parent || !parent->alive()) {
        log_.error("template: '" + templatePath + "' has no parent to go under");
        return nullptr;
    }
    return buildTemplate(templatePath, parent, nullptr);
}

}  // namespace zb
