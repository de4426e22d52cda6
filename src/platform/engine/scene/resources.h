#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/time.h"
#include "platform/runtime/routine.h"

namespace Engine {

/// An asset on its way: done in the frame after it was asked for.
template <class Asset>
class ResourceRequest : public Operation {
public:
    explicit ResourceRequest(Asset asset) : asset_(std::move(asset)) {}

    bool IsDone() const override { return Time::FrameCount() != frame_; }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }

    /// Empty until done, and when there is no such resource.
    Asset Result() const { return IsDone() ? asset_ : Asset{}; }

private:
    Asset asset_;
    int frame_ = Time::FrameCount();
};

/// What ships with the game, by resource path such as "Data/build" or "Prefab/Popup/InputPopup".
namespace Resources {

/// The folder of the built-in files: `builtin` beside the executable unless set.
const std::filesystem::path& Folder();
void SetFolder(std::filesystem::path folder);

/// The built-in file at `path`, or at `path` with ".json" or ".txt" added.
std::optional<std::string> LoadText(std::string_view path);

/// Instances are named after the path's last step.
void RegisterPrefab(std::string path, Recipe recipe);
/// Null when none is registered.
Shared<Prefab> LoadPrefab(std::string_view path);
void ForgetPrefabs();

/// The asynchronous form of any load: `Resources::Later(Resources::LoadPrefab(path))`.
template <class Asset>
Shared<ResourceRequest<Asset>> Later(Asset asset) {
    return MakeShared<ResourceRequest<Asset>>(std::move(asset));
}

/// Frees the assets that nothing refers to. Each cache of assets listens to OnReleaseUnused.
void ReleaseUnused();
Listeners<>& OnReleaseUnused();

}  // namespace Resources
}  // namespace Engine
