// The content check of names that are only looked up when a child plays: button and toggle
// bindings, key-frame events, operation names held by fields, and the named messages items
// send to the object with a fixed tag. Each is held against the type registry and the built
// objects of one file, so a misspelled operation fails the check instead of logging at play.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace zb {
class Object;
class TypeRegistry;
}  // namespace zb

namespace zb::cli {

// Checks the objects built from one file; `isScene` says whether the fixed-tag messages must
// find their receiver in these objects (a template is placed in a scene that has it).
void checkBindings(const TypeRegistry& registry, const std::vector<std::unique_ptr<Object>>& roots, const std::string& file,
                   bool isScene, std::vector<std::string>& out);

}  // namespace zb::cli
