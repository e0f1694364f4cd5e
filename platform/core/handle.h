// Weak handles to objects and components: they read as empty once the target is destroyed
// (from the destroy call on), so "if it still exists" is always safe to ask.
#pragma once
#include <memory>

namespace zb {

// Shared by an object or component and every handle to it; cleared when it is destroyed.
struct LifeToken {
    bool alive = true;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    Weak(U* target) {
        reset(target);
    }
    template <class U>
    Weak(const Weak<U>& other) : ptr_(other.rawUnchecked()), token_(other.token()) {}

    template <class U>
    void reset(U* target) {
        ptr_ = target;
        token_ = target ? target->lifeToken() : nullptr;
    }
    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& o) const { return get() == o.get(); }

    T* rawUnchecked() const { return ptr_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace zb
