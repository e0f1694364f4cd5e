/*
 * Implements the scene tree: activity, transforms, lookup by path, moves between parents, and
 * messages to components. Each object sits in exactly one owning list, its parent's children or
 * the engine's roots, and parent_ must agree with that list. Changes that switch an object on or
 * off within the tree are passed to the engine after the new state is in place.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace zb {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)), id_(engine.nextObjectId()) {}

// The tokens are cleared before the members are destroyed, so handles to this object and its
// components already read as empty while component and child destructors run.
Object::~Object() {
    token_->alive = false;
    for (auto& c : components_) c->token_->alive = false;
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool Object::isActiveInTree() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::setActive(bool on) {
    if (active_ == on) return;
    // Under an inactive parent the object's own flag changes but its state in the tree does not,
    // so the engine is told only when the two readings differ.
    bool wasInTree = isActiveInTree();
    active_ = on;
    bool nowInTree = isActiveInTree();
    if (engine_->tracing()) engine_->emit("active", {{"object", Value::fromString(path())}, {"value", Value::fromBool(on)}});
    if (wasInTree != nowInTree) engine_->objectActivated(this, nowInTree);
}

namespace {
// Positive degrees turn counterclockwise with y up: (1, 0) by 90 gives about (0, 1).
Vec3 rotateZ(const Vec3& p, float degrees) {
    if (degrees == 0) return p;
    float r = degrees * 3.14159265358979f / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
}  // namespace

// Multiplies the scales axis by axis up the tree; rotations play no part in the result.
Vec3 Object::worldScale() const {
    Vec3 s = local_.scale;
    for (const Object* p = parent_; p; p = p->parent_)
        s = {s.x * p->local_.scale.x, s.y * p->local_.scale.y, s.z * p->local_.scale.z};
    return s;
}

float Object::worldRotationZ() const {
    float r = local_.rotation.z;
    for (const Object* p = parent_; p; p = p->parent_) r += p->local_.rotation.z;
    return r;
}

// The order is scale, rotate, move, then the parent's own conversion. With scale 2, rotation 90
// and position (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and then (10, 2). worldToLocal
// undoes these steps in reverse, so the two must change together.
Vec3 Object::localToWorld(const Vec3& p) const {
    Vec3 scaled{p.x * local_.scale.x, p.y * local_.scale.y, p.z * local_.scale.z};
    Vec3 inParent = rotateZ(scaled, local_.rotation.z) + local_.position;
    return parent_ ? parent_->localToWorld(inParent) : inParent;
}

Vec3 Object::worldToLocal(const Vec3& w) const {
    // Inverse of localToWorld for a point in this object's own space.
    Vec3 inParent = parent_ ? parent_->worldToLocal(w) : w;
    Vec3 d = rotateZ(inParent - local_.position, -local_.rotation.z);
    // A zero scale cannot be undone; dividing by 1 instead keeps infinities and NaN out of the
    // result.
    auto safe = [](float v) { return v == 0 ? 1.f : v; };
    return {d.x / safe(local_.scale.x), d.y / safe(local_.scale.y), d.z / safe(local_.scale.z)};
}

// The local position is a point in the parent's space, so the parent converts it, not this object.
Vec3 Object::worldPosition() const { return parent_ ? parent_->localToWorld(local_.position) : local_.position; }

void Object::setWorldPosition(const Vec3& p) { local_.position = parent_ ? parent_->worldToLocal(p) : p; }

Object* Object::child(const std::string& name) const {
    for (auto& c : children_)
        if (c->alive() && c->name_ == name) return c.get();
    return nullptr;
}

// Empty parts and "." are skipped, so "A//B" and "/A/B" find the same object as "A/B", and an
// empty path gives this object.
Object* Object::findPath(const std::string& path) const {
    const Object* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty() && part != ".") cur = cur->child(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(cur);
}

bool Object::isDescendantOf(const Object* other) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == other) return true;
    return false;
}

void Object::setParent(Object* newParent) {
    // Moving an object under itself or one of its descendants would close a loop in the tree, so
    // it is refused without a message.
    if (newParent == parent_ || (newParent && newParent->isDescendantOf(this))) return;
    std::unique_ptr<Object> self;
    auto& from = parent_ ? parent_->children_ : engine_->rootsMutable();
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == this) {
            // Ownership is taken out before the erase, which would otherwise destroy this object.
            self = std::move(*it);
            from.erase(it);
            break;
        }
    if (!self) return;
    // Must be read while parent_ is still the old parent.
    bool wasInTree = isActiveInTree();
    parent_ = newParent;
    auto& to = newParent ? newParent->children_ : engine_->rootsMutable();
    to.push_back(std::move(self));
    bool nowInTree = isActiveInTree();
    if (wasInTree != nowInTree) engine_->objectActivated(this, nowInTree);
}

void Object::setSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : engine_->rootsMutable();
    auto at = std::find_if(list.begin(), list.end(), [this](const std::unique_ptr<Object>& o) { return o.get() == this; });
    if (at == list.end()) return;
    std::size_t from = static_cast<std::size_t>(at - list.begin());
    index = std::min(index, list.size() - 1);
    // In A B C D, moving D to 1 rotates the range B to D and gives A D B C; moving A to 2 rotates
    // A to C and gives B C A D.
    if (index < from) std::rotate(list.begin() + index, at, at + 1);
    else if (index > from) std::rotate(at, at + 1, list.begin() + index + 1);
}

Component* Object::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    // A type set beforehand is kept; otherwise it is found by the component's real class. Owner
    // and type are both in place before the engine hears of the component.
    if (!raw->type_) raw->type_ = engine_->registry().find(std::type_index(typeid(*raw)));
    components_.push_back(std::move(c));
    engine_->componentAdded(raw);
    return raw;
}

Component* Object::componentOfType(const std::string& typeName) const {
    for (auto& c : components_)
        if (c->alive() && c->type() && c->type()->name == typeName) return c.get();
    return nullptr;
}

bool Object::deliver(const std::string& op, const Arg& arg) {
    // The targets are gathered as weak handles first, because an operation may add or destroy
    // components while the message is being delivered; one that has died by its turn is skipped.
    std::vector<Weak<Component>> targets;
    for (auto& c : components_)
        if (c->alive() && c->type() && c->type()->op(op)) targets.emplace_back(c.get());
    if (targets.empty()) {
        engine_->log().warn("message '" + op + "' (" + arg.describe() + ") is not handled by any component of '" + path() +
                            "'");
        return false;
    }
    for (auto& t : targets)
        if (auto* c = t.get()) engine_->callNamed(*c, op, arg, "message");
    return true;
}

void Object::destroy(float delay) { engine_->destroy(this, delay); }

}  // namespace zb
