/*
 * Supplies the shared default material and turns property names into indices for a material's
 * vectors.
 */
#include "platform/engine/graphics/material.h"

#include "platform/runtime/error.h"

namespace Engine {

const Shared<Material>& Material::Default() {
    // Made at the first call; every caller gets this same object, so a property set on it reaches
    // them all.
    static const Shared<Material> plain = MakeShared<Material>(Shader::Plain, "Default");
    return plain;
}

int Material::PropertyId(std::string_view name) {
    if (name == "_ClipRange") return ClipRange;
    if (name == "_ClipSharpness") return ClipSharpness;
    throw ArgumentError("No shader has the property " + std::string(name));
}

}  // namespace Engine
