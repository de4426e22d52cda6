#pragma once

#include <string>

#include "platform/engine/scene/builder.h"
#include "platform/runtime/shared.h"

namespace Engine {

/// A recipe that is run again for each instance; nothing is cloned. Held as Shared<Prefab>.
class Prefab {
public:
    /// `name` is the name of each instance's root.
    Prefab(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;
    ~Prefab();

    const std::string& Name() const { return name_; }

    /// A new instance, last under `parent`, active unless the recipe says otherwise.
    Ref<Node> Instantiate(const Ref<Node>& parent = {}) const;
    /// A new instance with its own flag off: none of its components has been created.
    Ref<Node> InstantiateInactive(const Ref<Node>& parent = {}) const;

    /// An instance that never becomes active, built on first use, to read sizes, pivots and scene fields from.
    Node& Prototype() const;

private:
    std::string name_;
    Recipe recipe_;
    mutable Ref<Node> prototype_;
};

inline Shared<Prefab> MakePrefab(std::string name, Recipe recipe) {
    return MakeShared<Prefab>(std::move(name), std::move(recipe));
}

}  // namespace Engine
