#pragma once

#include <string>

namespace Ext::Quelt3D::UI {

/// What the toolkit knows of the component that gives a button its click sound, which lives in the audio layer.
class IButtonSound {
public:
    virtual ~IButtonSound() = default;
    virtual std::string ToString() const = 0;
};

}  // namespace Ext::Quelt3D::UI
