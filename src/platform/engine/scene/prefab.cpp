/*
 * Runs a stored recipe afresh for each instance, and keeps one held instance as a prototype, which
 * it dooms when the prefab itself goes.
 */
#include "platform/engine/scene/prefab.h"

#include "platform/engine/scene/lifecycle.h"

namespace Engine {

Prefab::~Prefab() {
    if (prototype_) prototype_->Destroy();
}

Ref<Node> Prefab::Instantiate(const Ref<Node>& parent) const {
    return Builder::Build(name_, parent, recipe_);
}

Ref<Node> Prefab::InstantiateInactive(const Ref<Node>& parent) const {
    Node& node = Builder::BuildHeld(name_, parent.Get(), recipe_);
    // The flag must go off before Release, or the branch could become active and create its
    // components.
    node.SetActive(false);
    Lifecycle::Release(node);
    return node;
}

Node& Prefab::Prototype() const {
    if (!prototype_) {
        prototype_ = Builder::BuildHeld(name_, nullptr, recipe_);
        prototype_->KeepAcrossScenes();
    }
    return *prototype_;
}

}  // namespace Engine
