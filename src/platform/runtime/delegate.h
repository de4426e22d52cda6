#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/ref.h"

namespace Engine {

template <class Signature>
class Delegate;

/// A callback that can be compared: equal by function and target, and a lambda equal to its own copies.
///
///     Action a = &Reset;                        // a function
///     Action b = {this, &View::Refresh};        // a method; does not allocate
///     Action c = [count] { ... };               // a lambda
///     Action d = {this, [this] { Refresh(); }}; // a lambda that ends with `this`
///
/// Calling one that is empty, or whose Tracked target is destroyed, does nothing and gives a default result. A call
/// may assign to or destroy the delegate that it came through.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
    template <class F>
    static constexpr bool IS_CALLABLE = std::is_invocable_r_v<Result, F&, Args...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    Delegate(const Delegate&) = default;
    Delegate& operator=(const Delegate&) = default;

    /// Leaves `other` empty.
    Delegate(Delegate&& other) noexcept { *this = std::move(other); }

    Delegate& operator=(Delegate&& other) noexcept {
        invoke_ = std::exchange(other.invoke_, nullptr);
        target_ = other.target_;
        function_ = other.function_;
        owner_ = std::move(other.owner_);
        storage_ = std::move(other.storage_);
        return *this;
    }

    template <class F>
        requires(!std::same_as<F, Delegate> && IS_CALLABLE<F>)
    Delegate(F callable) {
        if constexpr (std::is_pointer_v<F>) {
            if (!callable) return;
            Store(callable);
            invoke_ = [](const Delegate& self, Args... args) {
                return static_cast<Result>(self.Load<F>()(std::forward<Args>(args)...));
            };
        } else {
            storage_ = std::shared_ptr<void>(new F(std::move(callable)), +[](void* f) { delete static_cast<F*>(f); });
            target_ = storage_.get();
            invoke_ = [](const Delegate& self, Args... args) {
                return static_cast<Result>((*static_cast<F*>(self.target_))(std::forward<Args>(args)...));
            };
        }
    }

    /// A method of `target`, which must outlive the delegate unless it is Tracked.
    template <class T, class Method, class Class>
        requires std::is_invocable_r_v<Result, Method Class::*, T*, Args...>
    Delegate(T* target, Method Class::* method) {
        if (!target) return;
        if constexpr (std::derived_from<T, Tracked>) owner_ = target->GetLifeline();
        target_ = const_cast<Class*>(static_cast<const Class*>(target));
        Store(method);
        invoke_ = [](const Delegate& self, Args... args) {
            auto* object = static_cast<Class*>(self.target_);
            return static_cast<Result>((object->*self.Load<Method Class::*>())(std::forward<Args>(args)...));
        };
    }

    /// A method of an object that the delegate keeps alive.
    template <class T, class Method, class Class>
    Delegate(std::shared_ptr<T> target, Method Class::* method) : Delegate(target.get(), method) {
        storage_ = std::move(target);
    }

    /// A lambda that is not called once `owner` is destroyed.
    template <class F>
        requires(std::is_class_v<F> && IS_CALLABLE<F>)
    Delegate(const Tracked* owner, F callable) : Delegate(std::move(callable)) {
        if (owner) {
            owner_ = owner->GetLifeline();
        } else {
            invoke_ = nullptr;
        }
    }

    /// A method of, or a lambda that ends with, the object behind `target`.
    template <class T, class F>
    Delegate(const Ref<T>& target, F callable) : Delegate(target.Get(), std::move(callable)) {}

    /// Whether something was assigned, even if its target has since been destroyed.
    explicit operator bool() const { return invoke_ != nullptr; }

    Result operator()(Args... args) const {
        if (!invoke_ || (owner_.IsTied() && !owner_.IsAlive())) {
            if constexpr (std::is_void_v<Result> || std::is_default_constructible_v<Result>) {
                return Result();
            } else {
                ThrowNull(__PRETTY_FUNCTION__);
            }
        }
        const std::shared_ptr<void> keptForTheCall = storage_;
        return invoke_(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (!invoke_ || !other.invoke_) return !invoke_ && !other.invoke_;
        return target_ == other.target_ && function_ == other.function_ && owner_ == other.owner_;
    }

private:
    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof function_);
        std::memcpy(function_.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, function_.data(), sizeof pointer);
        return pointer;
    }

    Result (*invoke_)(const Delegate&, Args...) = nullptr;
    void* target_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function_{};  ///< The bytes of a function or method pointer.
    Lifeline owner_;
    std::shared_ptr<void> storage_;
};

using Action = Delegate<void()>;

/// Delegates that are called in the order they were added. A call goes to those present when it began, allocates
/// nothing, and may change or destroy the list.
template <class... Args>
class Listeners {
public:
    using Listener = Delegate<void(Args...)>;

    /// An empty listener is ignored; one added twice is called twice.
    void Add(Listener listener) {
        if (listener) Writable().push_back(std::move(listener));
    }

    /// Removes the latest equal listener.
    void Remove(const Listener& listener) {
        if (!Contains(listener)) return;
        List& list = Writable();
        list.erase(std::find(list.rbegin(), list.rend(), listener).base() - 1);
    }

    /// Makes `listener` the only one.
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }

    void Clear() { list_.reset(); }

    bool Contains(const Listener& listener) const {
        return list_ && std::find(list_->begin(), list_->end(), listener) != list_->end();
    }

    bool IsEmpty() const { return !list_ || list_->empty(); }

    void operator()(Args... args) const {
        const std::shared_ptr<List> list = list_;
        if (!list) return;
        for (const Listener& listener : *list) listener(args...);
    }

private:
    using List = std::vector<Listener>;

    /// Copies the list first if a call is walking it.
    List& Writable() {
        if (list_.use_count() != 1) list_ = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        return *list_;
    }

    std::shared_ptr<List> list_;
};

}  // namespace Engine
