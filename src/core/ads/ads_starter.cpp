/*
 * Passes the scene's settings on to Ads when the component is created: how to pick first, then the
 * identifiers of each platform.
 */
#include "core/ads/ads_starter.h"

#include "core/ads/ads.h"

using Program::Model::Service::Implement::Ads;

const std::string& AdsStarter::QueltAppID() const {
    switch (mode) {
        case Mode::QA: return qQueltAppID_Android;
        case Mode::DEV: return dQueltAppID_Android;
        default: return rQueltAppID_Android;
    }
}

void AdsStarter::WhenCreated() {
    Ads::SetIsRandPlay(isRandPlay);

    // A mode without an identifier skips this platform.
    if (!QueltAppID().empty()) Ads::Initialize(Ads::AdsPlatform::Quelt3D, {QueltAppID()});
    Ads::Initialize(Ads::AdsPlatform::AppLovin, {applovinSdkKey, listenerName});
}
