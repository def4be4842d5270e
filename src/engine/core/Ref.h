#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace sizzlyn {

/// Something that a `Ref` can point at. Objects and components are; any other class may be.
class Tracked {
public:
    Tracked() = default;
    /// A copy is another thing: references to the first do not follow it.
    Tracked(const Tracked&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied, so assigning itself changes nothing.
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    /// True between the request to destroy it and the end of that frame. It can still be read, but no longer acts.
    virtual bool IsDestroyed() const { return false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

/// A reference that reads as empty once its target is gone. Using an empty one throws, which ends the running hook and
/// is logged. `T` may be an interface, as long as the thing behind it is `Tracked`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) : target(pointer) {
        if (pointer) life = dynamic_cast<const Tracked&>(*pointer).life;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& reference) : Ref(&reference) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), life(other.life) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (life.expired()) ThrowEmptyRef();
        return *target;
    }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::weak_ptr<void> life;
};

/// Whether `ref` still has a target that acts: one that is neither gone nor about to go.
template <class T>
bool IsAlive(const Ref<T>& ref) {
    return ref && !ref->IsDestroyed();
}

/// Wraps a callback so that it does nothing once `owner` is destroyed. Every stored lambda that captures `this` goes
/// through here, unless what stores it is handed the owner.
template <class F>
auto Guard(const Tracked& owner, F callback) {
    return [owner = Ref<const Tracked>(owner), callback = std::move(callback)](auto&&... args) {
        if (IsAlive(owner)) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace sizzlyn
