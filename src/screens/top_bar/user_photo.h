#pragma once

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Engine {
class RawImage;
}

namespace Program::View::Common {

/// A player's picture, or the first letter of their name.
class UserPhoto : public ManagedUIComponent {
public:
    /// What FirstLetter reads when there is no letter.
    static constexpr int NO_LETTER = 10;

    // Set by the scene.
    Ref<Engine::Node> pictureBase;
    Ref<Engine::RawImage> picture;
    // These may be missing.
    Ref<Engine::Node> firstLetterBase;
    Ref<IndexedImage> firstLetter;
    Ref<Engine::Button> button;

    bool UsePicture() const;
    void SetUsePicture(bool use);
    Shared<Engine::Texture> Picture() const;
    void SetPicture(Shared<Engine::Texture> texture);

    bool UseFirstLetter() const;
    void SetUseFirstLetter(bool use);
    int FirstLetter() const;
    void SetFirstLetter(int index);

    const Ref<Engine::Button>& Button() const { return button; }
    bool ButtonInteractable() const;
    void SetButtonInteractable(bool interactable);
};

class LockableUserPhoto : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<UserPhoto> userPhoto;
    Ref<Engine::Image> lockSprite;
    bool isLocked = false;

    const Ref<UserPhoto>& GetUserPhoto() const { return userPhoto; }
    void SetUserPhoto(Ref<UserPhoto> photo) { userPhoto = std::move(photo); }
    Shared<Engine::Sprite> LockSprite() const;
    void SetLockSprite(Shared<Engine::Sprite> sprite);
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool locked);
};

}  // namespace Program::View::Common
