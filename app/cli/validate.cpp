/*
 * Builds the scenes and templates of a content folder and gathers what is wrong with them as lines
 * of text. validate lists the files; checkDoc parses and builds each one, then walks the objects
 * for missing resources, label texts and bindings. The label texts of both passes collect in one
 * map, which checkLanguages holds against each language's table, so it has to run after them. What
 * a language leaves untranslated goes to languageNotes, the rest to problems.
 */
#include "app/cli/validate.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/cli/binding_check.h"
#include "platform/core/content_file.h"
#include "platform/core/engine.h"
#include "platform/core/scene_builder.h"
#include "platform/core/template_parameters.h"
#include "platform/ui/label.h"

namespace zb::cli {

namespace fs = std::filesystem;

namespace {

// Every picture and sound a built object names must exist.
void checkResources(Engine& e, Object& o, const std::string& file, std::vector<std::string>& out) {
    for (auto& c : o.components()) {
        if (!c->type()) continue;
        for (auto& f : c->type()->fields) {
            bool picture = f.name == "texture" || f.name == "replaceSurfaceTexture";
            // A field named "clip" counts as a sound only on an AudioSource, while the two picture
            // names count on a component of any type.
            bool sound = c->type()->name == "AudioSource" && f.name == "clip";
            if (!picture && !sound) continue;
            Value v = f.get(*c);
            // A field that is empty or holds no string names no resource, so it passes.
            if (!v.isString() || v.text.empty()) continue;
            bool ok = picture ? e.resources().hasTexture(v.text) : e.resources().hasClip(v.text);
            if (!ok)
                out.push_back(file + ": object '" + o.path() + "': component '" + c->type()->name + "', field '" + f.name +
                              "': no " + (picture ? "picture" : "sound") + " '" + v.text + "'");
        }
    }
    for (auto& ch : o.children()) checkResources(e, *ch, file, out);
}

// Every label's text with the file it comes from (the first file that shows it).
void collectTexts(Object& o, const std::string& file, std::map<std::string, std::string>& out) {
    // emplace keeps the entry already there, so a text shown in several files is noted once for
    // each language, under the file checked first.
    for (auto* l : o.getAll<Label>())
        if (!l->text().empty()) out.emplace(l->text(), file);
    for (auto& ch : o.children()) collectTexts(*ch, file, out);
}

// Each language folder of the built content (one with a texts.tsv): its texts and voice lines
// that are left in English.
void checkLanguages(Engine& e, const std::map<std::string, std::string>& texts, std::vector<std::string>& out) {
    // Given an error code, an iterator that cannot open its folder starts at the end instead of
    // throwing, so a root without a "Lines" folder just adds no voice notes.
    std::error_code ec;
    for (auto& root : e.resources().roots()) {
        for (auto& dir : fs::directory_iterator(root, ec)) {
            fs::path table = dir.path() / "texts.tsv";
            if (!dir.is_directory(ec) || !fs::is_regular_file(table, ec)) continue;
            std::string code = dir.path().filename().string();
            std::ifstream in(table, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            Language lang(e.log());
            lang.use(code, text.str(), table.string());
            for (auto& [t, file] : texts)
                if (!lang.has(t))
                    out.push_back(file + ": language " + code + ": no words for '" + t + "': shown in English");
            // A set, so a line stored under two extensions is noted once, and the notes come out
            // sorted.
            std::set<std::string> lines;
            for (auto& f : fs::recursive_directory_iterator(fs::path(root) / "Lines", ec)) {
                if (!f.is_regular_file(ec)) continue;
                // For example, Lines/Intro/hello.ogg under the root becomes Lines/Intro/hello, and
                // for a language folder named fr the clip looked up is fr/Lines/Intro/hello.
                std::string rel = fs::relative(f.path(), root, ec).replace_extension().generic_string();
                if (!e.resources().hasClip(code + "/" + rel)) lines.insert(rel);
            }
            for (auto& l : lines) out.push_back(root + ": language " + code + ": no voice '" + l + "': spoken in English");
        }
    }
}

void checkDoc(Engine& e, const std::string& file, bool isScene, std::vector<std::string>& out,
              std::map<std::string, std::string>& texts) {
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
    // Build errors do not end the check: whatever was built is still walked below, so one run can
    // report both kinds of problem. A template that gave no root leaves the list empty and the
    // loops idle.
    for (auto& m : b.errors()) out.push_back(m);
    for (auto& r : roots) checkResources(e, *r, file, out);
    for (auto& r : roots) collectTexts(*r, file, texts);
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
    // Directory iteration has no set order. Sorting keeps the report the same from run to run and
    // settles which file a shared text is credited to.
    std::sort(files.begin(), files.end());
    result.sceneFiles = files.size();
    std::map<std::string, std::string> texts;
    for (auto& f : files) checkDoc(e, f, true, problems, texts);
    files.clear();
    for (auto& ent : fs::recursive_directory_iterator(contentDir + "/templates", ec))
        if (!contentFileStem(ent.path()).empty()) files.push_back(ent.path().string());
    // A language's own templates (a word game's words).
    for (auto& lang : fs::directory_iterator(contentDir + "/languages", ec))
        for (auto& ent : fs::recursive_directory_iterator(lang.path() / "templates", ec))
            if (!contentFileStem(ent.path()).empty()) files.push_back(ent.path().string());
    // Sorted by whole path, so files under "languages" are checked before those under "templates".
    std::sort(files.begin(), files.end());
    result.templateFiles = files.size();
    for (auto& f : files) checkDoc(e, f, false, problems, texts);
    checkLanguages(e, texts, result.languageNotes);
    // Only this direction is checked: a name in the order without a file is a problem, while a
    // scene file missing from the order is checked above and not reported for it.
    for (auto& name : e.sceneOrder())
        if (!e.sceneFile(name)) problems.push_back(contentDir + "/scenes/order.txt: scene '" + name + "' has no file");
    return result;
}

}  // namespace zb::cli
