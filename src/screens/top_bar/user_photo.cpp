#include "screens/top_bar/user_photo.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/raw_image.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "views/base/elements.h"

namespace Program::View::Common {

bool UserPhoto::UsePicture() const {
    return Elements::IsActive(pictureBase);
}

void UserPhoto::SetUsePicture(bool use) {
    Elements::SetActive(pictureBase, use);
}

Shared<Engine::Texture> UserPhoto::Picture() const {
    return picture->GetTexture();
}

void UserPhoto::SetPicture(Shared<Engine::Texture> texture) {
    picture->SetTexture(std::move(texture));
}

bool UserPhoto::UseFirstLetter() const {
    return Elements::IsActive(firstLetterBase);
}

void UserPhoto::SetUseFirstLetter(bool use) {
    Elements::SetActive(firstLetterBase, use);
}

int UserPhoto::FirstLetter() const {
    return firstLetter ? firstLetter->Index() : NO_LETTER;
}

void UserPhoto::SetFirstLetter(int index) {
    if (firstLetter) firstLetter->SetIndex(index);
}

bool UserPhoto::ButtonInteractable() const {
    return button && button->Interactable();
}

void UserPhoto::SetButtonInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

Shared<Engine::Sprite> LockableUserPhoto::LockSprite() const {
    return lockSprite->GetSprite();
}

void LockableUserPhoto::SetLockSprite(Shared<Engine::Sprite> sprite) {
    lockSprite->SetSprite(std::move(sprite));
}

void LockableUserPhoto::SetIsLocked(bool locked) {
    isLocked = locked;
    lockSprite->GetNode().SetActive(locked);
}

}  // namespace Program::View::Common
