#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtime/error.h"

namespace Engine {

/// A shared_ptr whose `->` and `*` throw NullError on null.
template <class T>
class Shared : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;

    Shared() = default;
    Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    T* operator->() const {
        if (!this->get()) ThrowNull(__PRETTY_FUNCTION__);
        return this->get();
    }

    std::add_lvalue_reference_t<T> operator*() const { return *operator->(); }

    /// The same object as a U; null when it is none.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(*this);
    }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Shared<T>> : std::hash<std::shared_ptr<T>> {};
