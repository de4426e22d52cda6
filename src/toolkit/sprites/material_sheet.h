#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/graphics/material.h"
#include "platform/engine/scene/transform.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/ordered_map.h"

namespace Ext::Quelt3D {

/// A list of materials with a look-up by name. The first material of a name wins.
class MaterialSheet {
public:
    using MaterialList = std::vector<Engine::Shared<Engine::Material>>;
    using MaterialsByName = Engine::OrderedMap<std::string, Engine::Shared<Engine::Material>>;
    using Algorithm = Engine::Delegate<void(Engine::Transform&, const std::string&)>;

    /// The resource, which holds `[{"name": "Glow", "shader": "Additive"}, ...]`, and its file.
    static constexpr std::string_view MatSheetname = "Material/materialSheet";
    static constexpr std::string_view MatSheetFilename = "Material/materialSheet.json";

    explicit MaterialSheet(MaterialList list = {}) : list_(std::move(list)) {}

    /// The built-in sheet; null when there is none. Throws when the resource is no sheet.
    static Engine::Shared<MaterialSheet> Inst();
    /// From the built-in sheet.
    static Engine::Shared<Engine::Material> Get(const std::string& name);

    /// Calls `algorithm` on the transform and on all below it, each before its children.
    static void Set(const Engine::Ref<Engine::Transform>& trans, const std::string& name, const Algorithm& algorithm);

    /// Null for an unknown name.
    Engine::Shared<Engine::Material> GetMaterial(const std::string& name);

    MaterialList& List() { return list_; }
    /// Rebuilt whenever a name is asked for that it lacks.
    const MaterialsByName& Dist() const { return dist_; }

private:
    void RebuildDist();

    MaterialList list_;
    MaterialsByName dist_;
};

}  // namespace Ext::Quelt3D
