#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/builder.h"
#include "platform/runtime/routine.h"

namespace Engine {

/// Makes the roots of one scene. They become active, in order, when the scene's recipe has ended.
class SceneBuilder {
public:
    Builder Root(std::string name);

private:
    friend class Scenes;

    explicit SceneBuilder(std::string scene) : scene_(std::move(scene)) {}

    std::string scene_;
    std::vector<Ref<Node>> roots_;
};

using SceneRecipe = Delegate<void(SceneBuilder&)>;

enum class SceneMode {
    Single,    ///< Replaces every loaded scene.
    Additive,  ///< Joins them.
};

/// A scene on its way. Its recipe runs when it is activated, at the start of a later frame.
class SceneLoad : public Operation {
public:
    static constexpr float HELD_PROGRESS = 0.9f;

    SceneLoad(std::string name, SceneMode mode) : name_(std::move(name)), mode_(mode) {}

    bool IsDone() const override { return progress_ == 1; }
    float Progress() const { return progress_; }

    /// While activation is not allowed, the load stays at HELD_PROGRESS.
    bool IsActivationAllowed() const { return activationAllowed_; }
    void SetActivationAllowed(bool allowed) { activationAllowed_ = allowed; }

private:
    friend class Scenes;

    std::string name_;
    SceneMode mode_;
    float progress_ = 0;
    bool activationAllowed_ = true;
};

class Scenes {
public:
    static void Register(std::string name, SceneRecipe recipe);
    /// The name of the scene that was registered first.
    static const std::string& First();

    /// Loads at the start of the next frame. An unknown name throws.
    static Shared<SceneLoad> Load(std::string name, SceneMode mode = SceneMode::Single);
    static void LoadNow(const std::string& name, SceneMode mode = SceneMode::Single);
    /// Destroys the scene's nodes at the end of the frame; nothing if it is not loaded.
    static void Unload(std::string_view name);

    static bool IsLoaded(std::string_view name);
    /// The scene that new top nodes join: the last one loaded singly.
    static const std::string& Current();
    static std::vector<Ref<Node>> RootsOf(std::string_view name);

private:
    friend class World;

    static void AdvanceLoads();
    static void Reset();
};

}  // namespace Engine
