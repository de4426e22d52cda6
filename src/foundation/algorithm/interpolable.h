#pragma once

#include <string>

namespace Ext::Algorithm {

/// A curve from a normalised time to a value.
class IInterpolable {
public:
    virtual ~IInterpolable() = default;

    virtual float Interpolate(float t) const = 0;
    /// Whether `Interpolate` first clamps its time into [0, 1].
    virtual bool IsClamped01() const { return false; }
    virtual std::string ToString() const = 0;
};

}  // namespace Ext::Algorithm
