#pragma once

#include "platform/engine/graphics/image.h"
#include "views/base/base_view.h"

namespace Program::View::Content::PianoInventory {

/// A view with the two pictures of a piano's skin.
class PianoSkinView : public BaseView {
public:
    // Set by the scene.
    Ref<Engine::Image> background, track;

    // A missing sprite leaves the picture as it is.
    Shared<Engine::Sprite> Background() const { return background->GetSprite(); }
    void SetBackground(Shared<Engine::Sprite> sprite) {
        if (sprite) background->SetSprite(std::move(sprite));
    }
    Shared<Engine::Sprite> Track() const { return track->GetSprite(); }
    void SetTrack(Shared<Engine::Sprite> sprite) {
        if (sprite) track->SetSprite(std::move(sprite));
    }

    void ClearSkin() {
        background->SetSprite(nullptr);
        track->SetSprite(nullptr);
    }
};

/// What lies between the inventory and the edit view.
class PianoEditBackView : public PianoSkinView {};

}  // namespace Program::View::Content::PianoInventory
