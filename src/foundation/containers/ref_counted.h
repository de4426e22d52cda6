#pragma once

#include <functional>
#include <utility>

namespace Ext {

/// Shares a target among its users and destroys it, once, when the last lets go. `T` is a reference that can be empty.
template <typename T>
class RefCounted {
public:
    using Destroy = std::function<void(T)>;

    /// The count starts at 0: the first user calls `AddRef` too.
    RefCounted(T target, Destroy destroy) : target_(std::move(target)), destroy_(std::move(destroy)) {}

    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    /// Empty once destroyed.
    const T& Target() const { return target_; }
    int ReferenceCount() const { return refCount_; }

    explicit operator T() const { return target_; }
    explicit operator bool() const { return static_cast<bool>(target_); }

    void AddRef() { ++refCount_; }

    void ReleaseRef() {
        if (--refCount_ > 0) return;
        refCount_ = 0;

        // Taken out first, since the callback may drop this wrapper.
        T target = std::exchange(target_, T{});
        const Destroy destroy = std::exchange(destroy_, nullptr);
        if (target && destroy) destroy(std::move(target));
    }

private:
    T target_;
    Destroy destroy_;
    int refCount_ = 0;
};

}  // namespace Ext
