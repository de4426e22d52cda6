/*
 * Keeps one object for each advert platform in `dicAds` and chooses which of them plays. Opening
 * the singleton registers the AppLovin object, and a successful Initialize enters a platform in
 * `listSortAds`, which sets what Update drives and the order FirstReady tries. Show stores the
 * caller's callback; a platform's report and a failed start both lead to OnFinish, which takes the
 * callback out and runs it.
 */
#include "core/ads/ads.h"

#include <cmath>
#include <utility>

#include "core/ads/lovin_ads.h"
#include "foundation/system/system_extension.h"
#include "platform/runtime/ordered_map.h"

using namespace Engine;

namespace Program::Model::Service::Implement {

class Ads::_Singleton : public ISingleton {
public:
    bool isRandPlay = false;
    FinishCallback onViewFinish;
    OrderedSet<AdsPlatform> listSortAds;  ///< By priority: in the order of their first initialisation.
    OrderedMap<AdsPlatform, Shared<BaseAds>> dicAds;

    void OpenSingleton() override { AddAds(MakeShared<ConcreteAds_Lovin>()); }

    void CloseSingleton() override {
        for (const auto& [platform, ads] : dicAds) ads->Dispose();
        dicAds.clear();
        // An advert still running at this point is never reported to its caller.
        onViewFinish = nullptr;
    }

    AdsPlatform FirstReady() const {
        for (AdsPlatform platform : listSortAds) {
            const Shared<BaseAds> ads = GetAds(platform);
            // In random mode a platform without a share is passed over, as PickByShare does, so
            // that IsReady does not promise an advert Show would not pick.
            if (ads && ads->IsReady() && (!isRandPlay || ads->SharePercent() > 0)) return platform;
        }
        return AdsPlatform::None;
    }
};

Shared<Core::ISingleton> Ads::NewSingleton() {
    return MakeShared<_Singleton>();
}

bool Ads::IsRandPlay() {
    return Singleton().isRandPlay;
}

void Ads::SetIsRandPlay(bool random) {
    Singleton().isRandPlay = random;
}

void Ads::SetUserId(const std::string& userId) {
    for (const auto& [platform, ads] : Singleton().dicAds) ads->SetUserId(userId);
}

void Ads::SetUsePlatform(AdsPlatform platform, bool use) {
    if (const auto ads = GetAds(platform)) ads->SetUsePlatform(use);
}

void Ads::SetSharePercent(AdsPlatform platform, float share) {
    // A NaN would spread through the running sum in PickByShare and make its comparisons fail.
    if (const auto ads = GetAds(platform)) ads->SetSharePercent(std::isfinite(share) ? share : 0);
}

float Ads::GetTotalShare() {
    float total = 0;
    for (const auto& [platform, ads] : Singleton().dicAds) total += ads->SharePercent();
    return total;
}

bool Ads::Initialize(AdsPlatform platform, const std::vector<std::string>& identifiers) {
    const auto ads = GetAds(platform);
    if (!ads || !ads->Initialize(identifiers)) return false;

    Singleton().listSortAds.insert(platform);
    return true;
}

void Ads::Update() {
    // No null check is needed: a platform is listed only after Initialize has found its object.
    for (AdsPlatform platform : Singleton().listSortAds) GetAds(platform)->Update();
}

bool Ads::IsReady(AdsPlatform* platform) {
    const AdsPlatform ready = Singleton().FirstReady();
    if (platform) *platform = ready;
    return ready != AdsPlatform::None;
}

void Ads::Show(FinishCallback onFinish, AdsPlatform* platform) {
    Singleton().onViewFinish = std::move(onFinish);

    const AdsPlatform picked =
        IsRandPlay() ? PickByShare(static_cast<float>(Ext::SystemExtension::RandomValue())) : Singleton().FirstReady();
    if (platform) *platform = picked;

    const auto ads = GetAds(picked);
    if (!ads || !ads->Show()) OnFinish(false, picked);
}

Ads::AdsPlatform Ads::PickByShare(float value) {
    AdsPlatform firstReady = AdsPlatform::None;
    float upper = 0;

    for (const auto& [platform, ads] : Singleton().dicAds) {
        if (ads->SharePercent() <= 0) continue;

        // Each platform covers a band as wide as its share. With shares 0.3 and 0.7 the bands are
        // 0 to 0.3 and 0.3 to 1, so 0.5 picks the second. The band is counted before the ready
        // check, so a platform without an advert does not shift those after it.
        const float lower = std::exchange(upper, upper + ads->SharePercent());
        if (!ads->IsReady()) continue;

        if (lower <= value && value <= upper) return platform;
        if (firstReady == AdsPlatform::None) firstReady = platform;
    }
    // Reached when the value falls in the band of a platform that is not ready, or beyond the sum
    // of the shares.
    return firstReady;
}

bool Ads::AddAds(const Shared<BaseAds>& ads) {
    // An object already registered for the platform is kept, and the new one gets no finish
    // handle.
    if (!ads || !Singleton().dicAds.try_emplace(ads->Platform(), ads).second) return false;

    ads->SetOnFinishHandle(&OnFinish);
    return true;
}

Shared<Ads::BaseAds> Ads::GetAds(AdsPlatform platform) {
    const auto* ads = FindValue(Singleton().dicAds, platform);
    return ads ? *ads : nullptr;
}

void Ads::OnFinish(bool rewarded, AdsPlatform platform) {
    // The callback is taken out before it runs, so it may call Show again without losing the new
    // one. A report after closing is ignored.
    if (IsOpened()) std::exchange(Singleton().onViewFinish, nullptr)(rewarded, platform);
}

}  // namespace Program::Model::Service::Implement
