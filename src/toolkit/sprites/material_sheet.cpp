/*
 * Loads a list of materials from a JSON resource on first use and finds them by name through a map
 * built on demand. The static look-up goes through the shared sheet, and a missing sheet gives
 * null just as an unknown name does. A separate helper walks a transform tree and leaves the work
 * on each node to its callback.
 */
#include "toolkit/sprites/material_sheet.h"

#include "platform/engine/scene/resources.h"
#include "platform/runtime/enum_names.h"
#include "platform/runtime/json.h"

namespace Ext::Quelt3D {

using namespace Engine;

namespace {

struct StoredMaterial {
    std::string name, shader;

    void JsonFields(JsonTable& table) { table("name", name)("shader", shader); }
};

Shared<MaterialSheet> LoadSheet() {
    const auto text = Resources::LoadText(MaterialSheet::MatSheetname);
    if (!text) return {};

    auto sheet = MakeShared<MaterialSheet>();
    for (const StoredMaterial& stored : ParseJson<std::vector<StoredMaterial>>(*text)) {
        sheet->List().push_back(MakeShared<Material>(ParseEnum<Shader>(stored.shader), stored.name));
    }
    return sheet;
}

}  // namespace

Shared<MaterialSheet> MaterialSheet::Inst() {
    static Shared<MaterialSheet> inst;
    // A failed load leaves this null, so the next call tries again; a loaded sheet is kept from
    // then on.
    if (!inst) inst = LoadSheet();
    return inst;
}

Shared<Material> MaterialSheet::Get(const std::string& name) {
    const auto sheet = Inst();
    return sheet ? sheet->GetMaterial(name) : nullptr;
}

void MaterialSheet::Set(const Ref<Transform>& trans, const std::string& name, const Algorithm& algorithm) {
    if (trans) algorithm(*trans, name);
    // The reference and the child count are read again on each pass, because the callback may have
    // changed the tree.
    for (int i = 0; trans && i < trans->GetNode().ChildCount(); ++i) {
        Set(trans->GetNode().Child(i).GetTransform(), name, algorithm);
    }
}

Shared<Material> MaterialSheet::GetMaterial(const std::string& name) {
    // Only a miss rebuilds the map, so edits to the list don't affect a name that is already
    // found.
    if (!dist_.contains(name)) RebuildDist();

    const auto found = dist_.find(name);
    return found == dist_.end() ? nullptr : found->second;
}

void MaterialSheet::RebuildDist() {
    dist_.clear();
    for (const auto& material : list_) {
        if (material) dist_.emplace(material->Name(), material);
    }
}

}  // namespace Ext::Quelt3D
