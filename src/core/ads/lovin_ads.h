#pragma once

#include "core/ads/base_ads.h"
#include "platform/engine/scene/component.h"
#include "platform/services/advert_network.h"

namespace Program::Model::Service::Implement {

/// The platform behind Engine::AdvertNetwork.
class Ads::ConcreteAds_Lovin : public BaseAds {
public:
    /// The finish callback of the object that was initialised last, for the listener.
    static FinishCallback& FinishHandler();

    const std::string& LovinAppID() const { return lovinAppId_; }

    AdsPlatform Platform() const override { return AdsPlatform::AppLovin; }
    std::string UserId() const override { return userId_; }
    void SetUserId(const std::string& userId) override;

    bool IsInitialized() const override { return inited_; }
    bool IsReady() override;
    /// Takes the network's key and the name of the node that carries the AppLovinListener.
    bool Initialize(const std::vector<std::string>& identifiers) override;
    bool Show() override;

private:
    std::string lovinAppId_, userId_;
    bool inited_ = false;
};

}  // namespace Program::Model::Service::Implement

namespace Program {

/// Turns the network's event texts into one finish report for each view.
class AppLovinListener : public Engine::Component, public Engine::AdvertListener {
public:
    bool IsRewardApproved() const { return isRewardApproved_; }
    bool IsRewardRejected() const { return isRewardRejected_; }

    void onAppLovinEventReceived(const std::string& text);
    void OnAdvertEvent(const std::string& text) override { onAppLovinEventReceived(text); }

private:
    bool isRewardApproved_ = false;
    bool isRewardRejected_ = false;
};

}  // namespace Program
