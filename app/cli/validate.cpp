#include "app/cli/validate.h"

#include <algorithm>
#include <filesystem>

#include "app/cli/binding_check.h"
#include "platform/core/content_file.h"
#include "platform/core/engine.h"
#include "platform/core/scene_builder.h"
#include "platform/core/template_parameters.h"

namespace zb::cli {

namespace fs = std::filesystem;

namespace {

// Every picture and sound a built object names must exist.
void checkResources(Engine& e, Object& o, const std::string& file, std::vector<std::string>& out) {
    for (auto& c : o.components()) {
        if (!c->type()) continue;
        for (auto& f : c->type()->fields) {
            bool picture = f.name == "texture" || f.name == "replaceSurfaceTexture";
            bool sound = c->type()->name == "AudioSource" && f.name == "clip";
            if (!picture && !sound) continue;
            Value v = f.get(*c);
            if (!v.isString() || v.text.empty()) continue;
            bool ok = picture ? e.resources().hasTexture(v.text) : e.resources().hasClip(v.text);
            if (!ok)
                out.push_back(file + ": object '" + o.path() + "': component '" + c->type()->name + "', field '" + f.name +
                              "': no " + (picture ? "picture" : "sound") + " '" + v.text + "'");
        }
    }
    for (auto& ch : o.children()) checkResources(e, *ch, file, out);
}

void checkDoc(Engine& e, const std::string& file, bool isScene, std::vector<std::string>& out) {
    Value doc;
    std::string text, err;
    if (!readContentFile(file, text, err) || !parseJson(text, doc, err)) {
        out.push_back(file + ": " + err);
        return;
    }
    // A template that takes parameters is checked through each file that gives them.
    if (!isScene && takesParameters(doc)) return;
    SceneBuilder b(e, file);
    std::vector<std::unique_ptr<Object>> roots;
    if (isScene) {
        b.buildScene(doc, roots);
    } else if (auto root = b.buildTemplate(doc)) {
        roots.push_back(std::move(root));
    }
    for (auto& m : b.errors()) out.push_back(m);
    for (auto& r : roots) checkResources(e, *r, file, out);
    checkBindings(e.registry(), roots, file, isScene, out);
}
}  // namespace

std::vector<std::string> validateContent(Engine& e, const std::string& contentDir) {
    return validate(e, contentDir).problems;
}

Validation validate(Engine& e, const std::string& contentDir) {
    Validation result;
    std::vector<std::string>& problems = result.problems;
    std::vector<std::string> files;
    std::error_code ec;
    for (auto& ent : fs::recursive_directory_iterator(contentDir + "/scenes", ec))
        if (!contentFileStem(ent.path()).empty()) files.push_back(ent.path().string());
    std::sort(files.begin(), files.end());
    result.sceneFiles = files.size();
    for (auto& f : files) checkDoc(e, f, true, problems);
    files.clear();
    for (auto& ent : fs::recursive_directory_iterator(contentDir + "/templates", ec))
        if (!contentFileStem(ent.path()).empty()) files.push_back(ent.path().string());
    std::sort(files.begin(), files.end());
    result.templateFiles = files.size();
    for (auto& f : files) checkDoc(e, f, false, problems);
    for (auto& name : e.sceneOrder())
        if (!e.sceneFile(name)) problems.push_back(contentDir + "/scenes/order.txt: scene '" + name + "' has no file");
    return result;
}

}  // namespace zb::cli
