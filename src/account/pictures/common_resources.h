#pragma once

#include <string>

#include "core/singleton/singleton.h"
#include "platform/runtime/delegate.h"

namespace Engine {
class Prefab;
}

namespace Program::Model::Service::Content {

/// Preloads what many screens share: the pictures of the composers, the tour packs and the shop, and the popups that
/// must open without a pause.
class CommonResources : public Core::ContentsSingleton<CommonResources> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    static constexpr const char* PreloadedPrefab_ComposerStatDetailPopup =
        "Prefab/Popup/Content/ComposerStatDetailPopup";
    static constexpr const char* PreloadedPrefab_RankingPopup = "Prefab/Popup/Content/RankingPopup";
    static constexpr const char* PreloadedPrefab_PlayDetailPagePopup = "Prefab/Popup/Content/PlayDetailPagePopup";
    static constexpr const char* PreloadedPrefab_RewardPopup = "Prefab/Popup/Content/RewardPopup";
    static constexpr const char* PreloadedPrefab_RewardPatternPopup = "Prefab/Popup/Content/RewardPatternPopup";
    static constexpr const char* PreloadedPrefab_RewardPianoPopup = "Prefab/Popup/Content/RewardPianoPopup";

    struct Hooks {
        /// Has the shop rebuild its rows, whose sprites are new after each Load.
        Engine::Action resetShopViewDatas;
    };
    static Hooks& GetHooks();

    /// Loads the three sets of pictures, one after another.
    static void Load(Engine::Action doneCallback = {});
    /// Releases them. Does nothing while CdnLoader is closed.
    static void Unload();

    /// Of the Load or PreloadPrefab in progress, from 0 to 1.
    static float Progress();

    /// `onComplete` is not called after a soft restart.
    static void PreloadPrefab(const std::string& path, Engine::Action onComplete = {});
    /// Null when it was not preloaded, or does not exist.
    static Engine::Shared<Engine::Prefab> GetPreloadedPrefab(const std::string& path);
};

}  // namespace Program::Model::Service::Content
