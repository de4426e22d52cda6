/*
 * Shows a medal that comes either from a download path or from a ready sprite, and poses an effect
 * clip from outside. If the observer is open at creation, the object subscribes to the player's
 * medal, and a path published later goes through the same setter as a caller's. In each frame an
 * optional handler supplies the effect's progress.
 */
#include "screens/labels/league_tier_object.h"

#include "core/observer/observer.h"
#include "net/cdn/www_managed.h"
#include "net/cdn/www_managed_ui.h"
#include "net/cdn/www_path.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/image.h"

namespace Program::View::Common {

namespace Cdn = Ext::Quelt3D::Cdn;
using Core::Observer;

void LeagueTierObject::SetLeagueMedalImage(const Shared<Path>& path) {
    if (path) Cdn::UI::WWWManagedUI::SetCdnSprite(medalImage, path, {}, {}, /*autoSize=*/true);
}

void LeagueTierObject::SetLeagueMedalImage(const Shared<Engine::Sprite>& sprite) {
    // A download still under way could otherwise put its picture over this sprite.
    Cdn::WWWManaged::Cancel(medalImage.Get());
    medalImage->SetSprite(sprite);
    medalImage->SetEnabled(sprite != nullptr);
}

float LeagueTierObject::EffectProgress() const {
    return effectAnim ? effectAnim->DefaultState()->NormalizedTime() : 0;
}

void LeagueTierObject::SetEffectProgress(float progress) {
    if (!effectAnim) return;

    effectAnim->DefaultState()->SetNormalizedTime(progress);
    effectAnim->Sample();
}

void LeagueTierObject::WhenCreated() {
    ManagedUIComponent::WhenCreated();

    if (effectAnim && !isFreeAnimation) {
        // At speed 0 the clip plays without advancing, so its time moves only through
        // SetEffectProgress.
        effectAnim->DefaultState()->SetSpeed(0);
        effectAnim->Play();
    }
    if (Observer::IsOpened()) {
        Observer::Add<Shared<Path>>(MEDAL_KEY, {this, &LeagueTierObject::OnMedalPublished});
    }
}

void LeagueTierObject::WhenDestroyed() {
    // Names the same key and method as the Add in WhenCreated, so that the subscription doesn't
    // outlive the object.
    Observer::Remove<Shared<Path>>(MEDAL_KEY, {this, &LeagueTierObject::OnMedalPublished});
    ManagedUIComponent::WhenDestroyed();
}

void LeagueTierObject::EachFrame() {
    if (onEffectProgressHandler_) SetEffectProgress(onEffectProgressHandler_());
}

}  // namespace Program::View::Common
