// Builds objects from scene and template files, validated against the type registry: an
// unknown type, unknown field, wrong value type or dangling reference is an error that names
// the file, the object path and the field.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/value.h"

namespace zb {

class Engine;
class Object;
struct LoadContext;

class SceneBuilder {
public:
    SceneBuilder(Engine& engine, std::string file, int depth = 0) : engine_(engine), file_(std::move(file)), depth_(depth) {}

    // A scene file: {"objects": [ ... ]}. The roots are built detached from the engine.
    bool buildScene(const Value& doc, std::vector<std::unique_ptr<Object>>& roots);
    // A template file: {"root": { ... }}, or one that gives another's parameters:
    // {"template": "Path/Of/It", "with": {"name": "text", ...}} (template_parameters.h).
    std::unique_ptr<Object> buildTemplate(const Value& doc);

    const std::vector<std::string>& errors() const { return errors_; }
    std::string errorText() const;

private:
    std::unique_ptr<Object> buildWithParameters(const Value& doc);
    std::unique_ptr<Object> buildObject(const Value& v, Object* parent, const std::string& where, LoadContext& ctx);
    void readComponent(Object& o, const Value& v, const std::string& where, LoadContext& ctx);
    void resolve(LoadContext& ctx, const std::vector<Object*>& roots, bool templateRoot);
    void error(const std::string& where, const std::string& text);

    Engine& engine_;
    std::string file_;
    int depth_;
    std::vector<std::string> errors_;
};

}  // namespace zb
