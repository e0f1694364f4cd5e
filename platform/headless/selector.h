// Selectors name objects for scripts and tests: an object path from the scene root
// ("UI Root/Board/star"), an object name, a component type with an optional field test
// ("ColourBoard_Tapped[id=star]"), or "button:Op" (a button bound to that operation).
// "SEL#N" takes the N-th match (from 1). Only objects that exist and are active count, and a
// matched component must be enabled.
#pragma once
#include <string>
#include <vector>

#include "platform/core/vec.h"

namespace zb {

class Engine;
class Object;

std::vector<Object*> selectAll(Engine& e, const std::string& selector);
Object* selectOne(Engine& e, const std::string& selector);
// Where a tap on the object lands, in world space: its position plus its collider's offset.
Vec3 tapPoint(const Object& o);

}  // namespace zb
