#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton/singleton.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Service::Implement {

/// Rewarded adverts: picks a platform that has one ready, and reports once whether it was watched to its reward.
class Ads : public Core::InternalSingleton<Ads> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    enum class AdsPlatform : uint8_t { Quelt3D = 0, AppLovin = 1, None = 255 };
    using FinishCallback = Engine::Delegate<void(bool rewarded, AdsPlatform platform)>;

    /// One advert platform; see base_ads.h.
    class BaseAds;
    class ConcreteAds_Lovin;

    /// Whether platforms are picked at random by share, rather than in the order they were initialised.
    static bool IsRandPlay();
    static void SetIsRandPlay(bool random);

    static void SetUserId(const std::string& userId);
    static void SetUsePlatform(AdsPlatform platform, bool use);
    /// A share of 1 is all adverts. What is no finite number counts as 0.
    static void SetSharePercent(AdsPlatform platform, float share);
    static float GetTotalShare();

    /// False for a platform that is not registered or refuses the identifiers.
    static bool Initialize(AdsPlatform platform, const std::vector<std::string>& identifiers);
    static void Update();

    /// Asking also starts a load where none is ready. `platform` becomes None without one.
    static bool IsReady(AdsPlatform* platform = nullptr);

    /// Without an advert, reports false at once. The callback of an earlier Show that has not finished is dropped.
    static void Show(FinishCallback onFinish, AdsPlatform* platform = nullptr);

    /// The ready platform whose share covers `value` (0..1), else the first ready one with a share, else None.
    static AdsPlatform PickByShare(float value);

    /// False for null, and for a platform that has its object already.
    static bool AddAds(const Engine::Shared<BaseAds>& ads);
    static Engine::Shared<BaseAds> GetAds(AdsPlatform platform);

    template <class T>
    static Engine::Shared<T> GetAds(AdsPlatform platform) {
        return GetAds(platform).template As<T>();
    }

private:
    static void OnFinish(bool rewarded, AdsPlatform platform);
};

}  // namespace Program::Model::Service::Implement
