#pragma once

#include <vector>

#include "screens/labels/league_tier_object.h"
#include "views/popups/notice_popup.h"

namespace Ext::Quelt3D::UI {
class SoftMask;
}

namespace Program::View::Pop::Content {

/// A promotion or a demotion: one medal gives way to the other.
class LeagueTierChangePopup : public NoticePopup {
public:
    /// Also the index of the looks.
    enum class TierChangeDirection { Up, Down };

    struct Params : NoticePopup::Params {
        TierChangeDirection tierChangeDirection = TierChangeDirection::Up;
        Shared<Common::LeagueTierObject::Path> prevTiermedalImagePath, nextTierMedalImagePath;
        std::string leagueTierName;
    };

    // Set by the scene.
    Ref<Common::LeagueTierObject> nextTierObject, prevTierObject;
    Ref<Engine::Text> leagueTierName;
    std::vector<Ref<Common::IndexableComponent>> tierChangeIndexes;
    Ref<Engine::ClipPlayer> tierChangeAnimation;
    Ref<Ext::Quelt3D::UI::SoftMask> softMask;  ///< Optional.

protected:
    void OnBuild() override;
};

}  // namespace Program::View::Pop::Content
