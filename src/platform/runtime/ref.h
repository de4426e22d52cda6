#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/runtime/error.h"

namespace Engine {

class Tracked;

/// Tells whether a Tracked object still lives. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : record_(other.record_) {
        if (record_) ++record_->holders;
    }
    Lifeline(Lifeline&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    ~Lifeline() {
        if (record_ && --record_->holders == 0) delete record_;
    }

    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(record_, other.record_);
        return *this;
    }

    /// Whether it was ever tied to an object.
    bool IsTied() const { return record_ != nullptr; }
    bool IsAlive() const { return record_ && record_->alive; }

    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;

    struct Record {
        int holders = 1;
        bool alive = true;
    };

    Record* record_ = nullptr;
};

/// The base of whatever a Ref can point to and a Delegate can outlive: nodes, components and any other class that
/// derives from it.
class Tracked {
public:
    Tracked() { lifeline_.record_ = new Lifeline::Record; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    const Lifeline& GetLifeline() const { return lifeline_; }
    bool IsDestroyed() const { return !lifeline_.IsAlive(); }

protected:
    /// Makes every Ref to this object false, ahead of its destructor.
    void Expire() { lifeline_.record_->alive = false; }

private:
    Lifeline lifeline_;
};

/// A weak reference to a Tracked object, or to an interface of one: false once the object is destroyed, and then `->`
/// and `*` throw NullError. T may be incomplete wherever a Ref is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : object_(object) {
        if (!object) return;
        if constexpr (std::derived_from<U, Tracked>) {
            lifeline_ = object->GetLifeline();
        } else {
            lifeline_ = dynamic_cast<const Tracked&>(*object).GetLifeline();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : object_(other.Get()), lifeline_(other.GetLifeline()) {}

    /// Null once the object is destroyed.
    T* Get() const { return lifeline_.IsAlive() ? object_ : nullptr; }
    explicit operator bool() const { return lifeline_.IsAlive(); }

    T* operator->() const {
        if (!lifeline_.IsAlive()) ThrowNull(__PRETTY_FUNCTION__);
        return object_;
    }

    T& operator*() const { return *operator->(); }

    /// The same object as a U; false when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifeline& GetLifeline() const { return lifeline_; }

    /// References to destroyed objects equal null and each other.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }

    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    Lifeline lifeline_;
};

template <class T>
Ref(T*) -> Ref<T>;

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace Engine
