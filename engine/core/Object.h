#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Shared between an object and every handle to it; outlives the object so that a handle can
// tell that its target is gone without touching freed memory.
struct Lifetime {
    bool alive = true;
};

// Base of everything a scene owns: scene objects and their components.
class Object {
public:
    Object() : life_(std::make_shared<Lifetime>()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool alive() const { return life_->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

protected:
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<Lifetime> life_;
};

// Following a handle whose target was destroyed. The frame catches it around every hook, logs
// it at error level and goes on, so a stale reference never crashes the game.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A weak, checked handle to a scene object or component: reads as none once its target is
// destroyed. This is the only kind of reference one scene object keeps to another.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Through Object, so that a target type with a member of the same name still works.
    Ref(T* target)
        : ptr_(target), life_(target ? static_cast<const Object*>(target)->lifetime() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.raw()), life_(other.lifetimeToken()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Dead handles compare equal to none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    // The target's address whether or not it is alive; only for identity (remapping clones),
    // never to be followed.
    T* raw() const { return ptr_; }
    const std::shared_ptr<Lifetime>& lifetimeToken() const { return life_; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw DeadReference(ptr_ ? "reference to a destroyed object" : "reference is none");
        return *p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

} // namespace engine
