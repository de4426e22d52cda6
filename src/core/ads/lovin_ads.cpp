/*
 * Runs rewarded adverts through Engine::AdvertNetwork and reports how a view ended. Initialize
 * sets the network up and asks for a first advert, Show starts one if IsReady agrees, and the
 * listener gathers the verdict from event texts until the view is hidden. The two classes hold no
 * reference to each other: they meet in the static FinishHandler, which Initialize fills and the
 * listener calls.
 */
#include "core/ads/lovin_ads.h"

using Engine::AdvertNetwork;

namespace Program::Model::Service::Implement {

Ads::FinishCallback& Ads::ConcreteAds_Lovin::FinishHandler() {
    static FinishCallback handler;
    return handler;
}

void Ads::ConcreteAds_Lovin::SetUserId(const std::string& userId) {
    userId_ = userId;
    AdvertNetwork::Get().SetUserName(userId);
}

bool Ads::ConcreteAds_Lovin::IsReady() {
    if (!UsePlatform() || !IsInitialized()) return false;
    if (AdvertNetwork::Get().IsRewardedReady()) return true;

    // Asked for on every check that finds nothing, so a caller that keeps polling also keeps
    // requesting an advert.
    AdvertNetwork::Get().LoadRewarded();
    return false;
}

bool Ads::ConcreteAds_Lovin::Initialize(const std::vector<std::string>& identifiers) {
    // Both entries are read below. With fewer, nothing is changed.
    if (identifiers.size() < 2) return false;

    FinishHandler() = OnFinishHandle();
    lovinAppId_ = identifiers[0];

    AdvertNetwork& network = AdvertNetwork::Get();
    network.SetKey(lovinAppId_);
    network.Initialise();
    network.SetListenerName(identifiers[1]);
    network.LoadRewarded();

    inited_ = true;
    return true;
}

bool Ads::ConcreteAds_Lovin::Show() {
    if (!IsReady()) return false;

    AdvertNetwork::Get().ShowRewarded();
    return true;
}

}  // namespace Program::Model::Service::Implement

namespace Program {

using Model::Service::Implement::Ads;

void AppLovinListener::onAppLovinEventReceived(const std::string& text) {
    const auto mentions = [&](std::string_view event) { return text.find(event) != std::string::npos; };

    // Tested first and anywhere in the text, so a text that also begins with the approval counts
    // as a rejection.
    if (mentions("REWARDREJECTED") || mentions("USERCLOSEDEARLY") || mentions("REWARDTIMEOUT")) {
        isRewardRejected_ = true;
    } else if (text.starts_with("REWARDAPPROVEDINFO")) {
        isRewardApproved_ = true;
    } else if (mentions("HIDDENREWARDED")) {
        AdvertNetwork::Get().LoadRewarded();

        // A view that ends without a verdict is reported too: the shop is waiting for it.
        const bool rewarded = isRewardApproved_ && !isRewardRejected_;
        // Cleared before the callback runs, so that a view started from inside it does not inherit
        // this verdict.
        isRewardApproved_ = isRewardRejected_ = false;
        Ads::ConcreteAds_Lovin::FinishHandler()(rewarded, Ads::AdsPlatform::AppLovin);
    }
}

}  // namespace Program
