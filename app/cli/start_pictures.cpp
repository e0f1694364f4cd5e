/*
 * Reads the scene file as plain JSON, gathers strings from every depth and asks the resource cache
 * for those that are pictures. No scene object is built. The caller shares ownership of the
 * textures through the returned list.
 */
#include "app/cli/start_pictures.h"

#include <set>

#include "platform/core/content_file.h"

namespace zb::cli {

namespace {
void collect(const Value& v, std::set<std::string>& out) {
    if (v.isString() && v.text.find('/') != std::string::npos) out.insert(v.text);  // resource paths have folders
    for (auto& item : v.items) collect(item, out);
    for (auto& m : v.members) collect(m.second, out);
}
}  // namespace

std::vector<std::shared_ptr<const Texture>> startScenePictures(Engine& engine, const std::string& scene) {
    std::vector<std::shared_ptr<const Texture>> found;
    auto file = engine.sceneFile(scene);
    if (!file) return found;
    std::string text, err;
    Value doc;
    if (!readContentFile(*file, text, err) || !parseJson(text, doc, err)) return found;
    // A set, so a picture named by ten objects is asked for once.
    std::set<std::string> strings;
    collect(doc, strings);
    for (auto& s : strings)
        if (Resources::safePath(s) && engine.resources().hasTexture(s))
            if (auto t = engine.resources().texture(s)) found.push_back(std::move(t));
    return found;
}

}  // namespace zb::cli
