// A scene object: name, tag, active flag, transform, parent and children, and its components.
// Objects are owned by their parent (or by the engine for roots); everyone else holds Weak<Object>.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace zb {

class Component;
class Engine;
struct TypeInfo;

class Object {
public:
    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Engine& engine() const { return *engine_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool alive() const { return token_->alive; }
    unsigned long long id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // "UI Root/Board/star": the names from the scene root down to this object.
    std::string path() const;

    // The object's own flag, and whether it and all its parents are active.
    bool isActive() const { return active_; }
    bool isActiveInTree() const;
    void setActive(bool on);

    // Transform: local values are relative to the parent; world values go through the parents.
    const Transform& local() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Vec3 localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    void setLocalPosition(const Vec3& p) { local_.position = p; }
    void setLocalRotation(const Vec3& r) { local_.rotation = r; }
    void setLocalScale(const Vec3& s) { local_.scale = s; }
    Vec3 worldPosition() const;
    void setWorldPosition(const Vec3& p);
    Vec3 worldScale() const;
    float worldRotationZ() const;
    Vec3 localToWorld(const Vec3& p) const;
    Vec3 worldToLocal(const Vec3& p) const;

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* child(const std::string& name) const;     // direct child by name (alive only)
    Object* findPath(const std::string& path) const;  // "A/B/C" below this object
    bool isDescendantOf(const Object* other) const;   // true for other itself too
    // Moves this object under a new parent (nullptr makes it a root), keeping its local values.
    void setParent(Object* parent);
    // Moves this object to place `index` among its parent's children (or the roots), the others
    // keeping their order; an index past the end puts it last.
    void setSiblingIndex(std::size_t index);

    // Components.
    template <class T, class... A>
    T* add(A&&... args);
    Component* attach(std::unique_ptr<Component> c);
    template <class T>
    T* get() const;
    template <class T>
    std::vector<T*> getAll() const;
    template <class T>
    T* getInChildren() const;
    Component* componentOfType(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Named message: runs the operation on every component of this object that declares it.
    // Returns false (and logs) when none does.
    bool deliver(const std::string& op, const Arg& arg = {});

    // Deferred destroy (to the end of the frame, or after delay seconds).
    void destroy(float delay = 0);

    // Engine internals.
    bool pendingDestroy() const { return pendingDestroy_; }
    bool keepAcrossScenes = false;

private:
    friend class Engine;
    friend class SceneBuilder;
    Engine* engine_;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool pendingDestroy_ = false;
    Transform local_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    unsigned long long id_;
};

}  // namespace zb

#include "platform/core/component.h"

namespace zb {

template <class T, class... A>
T* Object::add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
}

template <class T>
T* Object::get() const {
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::getInChildren() const {
    if (auto* t = get<T>()) return t;
    for (auto& ch : children_)
        if (ch->alive())
            if (auto* t = ch->getInChildren<T>()) return t;
    return nullptr;
}

}  // namespace zb
