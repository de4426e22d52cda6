#pragma once

#include <string>

#include "platform/engine/scene/component.h"

/// Initialises the advert platforms. It must be created after the application has opened.
class AdsStarter : public Engine::Component {
public:
    enum class Mode { LIVE, QA, DEV };

    // Set by the scene.
    Mode mode = Mode::LIVE;
    bool isRandPlay = false;
    std::string rQueltAppID_Android, rQueltAppID_IOS;  ///< For LIVE.
    std::string qQueltAppID_Android, qQueltAppID_IOS;  ///< For QA.
    std::string dQueltAppID_Android, dQueltAppID_IOS;  ///< For DEV.
    std::string applovinSdkKey;
    std::string listenerName;  ///< Of the node that carries the AppLovinListener.

    Mode GetMode() const { return mode; }
    bool IsRandomPlay() const { return isRandPlay; }
    /// The Android identifier of the current mode.
    const std::string& QueltAppID() const;
    const std::string& AppLovinSdkKey() const { return applovinSdkKey; }
    const std::string& ListenerName() const { return listenerName; }

protected:
    void WhenCreated() override;
};
