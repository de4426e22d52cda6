#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/runtime/math.h"
#include "platform/runtime/shared.h"

namespace Engine {

/// How a graphic's mesh is drawn. The first three batch with one another.
enum class Shader {
    Plain,
    Additive,     ///< Adds its light to what lies beneath.
    Perspective,  ///< Divides the first uv set by the x of the second.
    /// As the three above, faded out towards the edges of a rectangle. "_ClipRange" (scale x, y, offset x, y) maps a
    /// world position to -1..1 across it; "_ClipSharpness" is its half size over the width of the fade, 0 for none.
    SoftMaskedPlain,
    SoftMaskedAdditive,
    SoftMaskedPerspective,
};

/// A shader with the values of its properties.
class Material {
public:
    enum Property { ClipRange, ClipSharpness, PropertyCount };

    explicit Material(Shader shader, std::string name = {}) : name_(std::move(name)), shader_(shader) {}

    /// What a graphic uses unless it is given another.
    static const Shared<Material>& Default();
    /// The id of "_ClipRange" or "_ClipSharpness". Throws for a name that no shader knows.
    static int PropertyId(std::string_view name);

    const std::string& Name() const { return name_; }
    Shader GetShader() const { return shader_; }
    bool IsAdditive() const { return shader_ == Shader::Additive || shader_ == Shader::SoftMaskedAdditive; }
    bool IsPerspective() const { return shader_ == Shader::Perspective || shader_ == Shader::SoftMaskedPerspective; }
    bool IsSoftMasked() const { return shader_ >= Shader::SoftMaskedPlain; }

    Vec4 Vector(int propertyId) const { return vectors_.at(propertyId); }
    void SetVector(int propertyId, Vec4 value) { vectors_.at(propertyId) = value; }

private:
    std::string name_;
    Shader shader_;
    std::array<Vec4, PropertyCount> vectors_{};
};

}  // namespace Engine
