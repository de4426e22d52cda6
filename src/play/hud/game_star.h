#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/components/ui_cache.h"
#include "views/base/vocabulary.h"

namespace Ext::Quelt3D::UI {
class Gauge;
class SpriteCache;
class SpritesComponent;
class UIAnim;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::Ingame::Play::Unit {

/// A row of stars that fill one after another.
class GameStar : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    /// One star: empty, filling or collected.
    struct Element {
        Ref<Engine::Image> bg;
        Ref<Ext::Quelt3D::UI::Gauge> fill;
        Ref<Ext::Quelt3D::UI::UIAnim> fillingAnim;  ///< Runs while the star is partly filled.
        Ext::Quelt3D::UI::UICache eff;              ///< Celebrates its collection.
        Ref<Ext::Quelt3D::UI::UIAnim> effAnim;
        Ref<Ext::Quelt3D::UI::SpritesComponent> effSprites;  ///< The effect rests on the last.

        /// Filling it plays the effect.
        float FillAmount() const;
        void SetFillAmount(float value);
        void SetFillAmountWithoutAnimate(float value);
        bool IsCollected() const { return FillAmount() >= 1; }

        bool FillingAnimation() const;
        void SetFillingAnimation(bool play);

        // The effect.
        bool IsPlaying() const;
        /// 0 until the star is full, and 1 once its effect is over.
        float CollectedAnimationTime01() const;
        void PlayFX();
        void StopFX();

        void SetActive(bool active);
        void Optimize(const Shared<Ext::Quelt3D::UI::SpriteCache>& bgSprite);

    private:
        void Fill(float amount);
    };

    // Set by the scene.
    std::vector<Element> elems;
    Shared<Ext::Quelt3D::UI::SpriteCache> bgSprite;  ///< An empty star.

    int32_t Count() const { return static_cast<int32_t>(elems.size()); }
    int32_t CollectCount() const;
    /// False outside the row.
    bool IsCollected(int32_t index) const;

    /// 0..1 over the whole row.
    float FillAmount() const;
    void SetFillAmount(float value) { Spread(value, &Element::SetFillAmount); }
    void SetFillAmountWithoutAnimate(float value) { Spread(value, &Element::SetFillAmountWithoutAnimate); }
    void HideAll() { SetFillAmountWithoutAnimate(0); }

    bool IsActive() const;
    void SetIsActive(bool active);

    /// Puts `bgSprite` behind every star.
    void Optimize();

protected:
    void EachFrame() override;

private:
    void Spread(float value, void (Element::*fill)(float));
};

}  // namespace Program::View::Content::Ingame::Play::Unit
