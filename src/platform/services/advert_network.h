#pragma once

#include <string>

#include "platform/services/replaceable.h"

namespace Engine {

/// A component that takes the advert network's event texts.
class AdvertListener {
public:
    virtual ~AdvertListener() = default;
    virtual void OnAdvertEvent(const std::string& text) = 0;
};

/// Rewarded adverts. The stand-in's panel is "SimulatedAdvert".
///
/// A view sends "DISPLAYEDREWARDED"; then "REWARDAPPROVEDINFO|amount|name", "USERCLOSEDEARLY" or "REWARDREJECTED";
/// then "HIDDENREWARDED". It uses up the loaded advert, and a load sends "LOADEDREWARDED".
class AdvertNetwork : public Replaceable<AdvertNetwork> {
public:
    static std::shared_ptr<AdvertNetwork> MakeStandIn();

    virtual void SetKey(const std::string& key) = 0;
    virtual void Initialise() = 0;
    /// Events go to the AdvertListeners on the nodes of this name.
    virtual void SetListenerName(const std::string& nodeName) = 0;
    /// Whom rewarded views are credited to.
    virtual void SetUserName(const std::string& name) = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded() = 0;
};

}  // namespace Engine
