#pragma once

#include <vector>

#include "views/base/base_view.h"

namespace Ext::Quelt3D::UI {
class Responsive;
class UIAnim;
}  // namespace Ext::Quelt3D::UI

namespace Program::View {

/// The images that show the background's sprite, and their animation.
class BackgroundAnimator : public BaseView {
public:
    // Set by the scene.
    std::vector<Ref<Engine::Image>> images;
    std::vector<Ref<Ext::Quelt3D::UI::Responsive>> responsives;  ///< Fitted again when the sprite changes.
    Ref<Ext::Quelt3D::UI::UIAnim> anim;

    /// The first image's.
    Shared<Engine::Sprite> Sprite() const;
    void SetSprite(const Shared<Engine::Sprite>& sprite);

    bool Animate() const;
    void SetAnimate(bool animate);
    /// The animation's normalised time; setting it shows that pose at once.
    float Progress() const;
    void SetProgress(float progress);
    float Speed() const;
    void SetSpeed(float speed);

    int Count() const { return static_cast<int>(images.size()); }
};

}  // namespace Program::View
