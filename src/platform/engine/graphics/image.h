#pragma once

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/graphics/sprite.h"

namespace Engine {

/// Shows a sprite, or a plain rectangle without one.
class Image : public Graphic {
public:
    enum class Mode {
        Simple,  ///< Stretched over the rectangle.
        Sliced,  ///< The sprite's border keeps its size; the rest stretches.
        Filled,  ///< Cut off at the fill amount.
    };
    enum class FillMethod { Horizontal, Vertical, Radial };

    const Shared<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(Shared<Sprite> sprite);
    /// Shown in place of the sprite while it is set, as for a button's state.
    const Shared<Sprite>& OverrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(Shared<Sprite> sprite);
    const Shared<Sprite>& CurrentSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode);
    /// Whether a simple or filled sprite keeps its proportions, fitted inside the rectangle.
    bool KeepsAspect() const { return keepsAspect_; }
    void SetKeepsAspect(bool keeps);

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    /// 0 fills from the left, from the bottom, or clockwise from the top; 1 fills the other way.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    /// Clamped to 0..1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    Texture* MainTexture() const override;
    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight() override { return PreferredSize().y; }
    void UseNativeSize() override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Vec2 PreferredSize() const;
    Rect PictureArea() const;

    Shared<Sprite> sprite_, overrideSprite_;
    Mode mode_ = Mode::Simple;
    bool keepsAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
};

}  // namespace Engine
