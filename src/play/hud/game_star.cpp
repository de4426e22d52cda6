/*
 * Fills a row of stars from one value and celebrates each star as it becomes full. Spread shares
 * the value out, each element sets its own fill, and reaching 1 starts the effect. EachFrame waits
 * for the effect to end and has StopFX put the star in its resting look. Whether a star is
 * collected is not stored but read from its fill, so the fill has to be set before the effect is
 * stopped.
 */
#include "play/hud/game_star.h"

#include <algorithm>

#include "toolkit/animation/ui_anim.h"
#include "toolkit/engine/ui_extension.h"
#include "toolkit/graphics/gauge.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program::View::Content::Ingame::Play::Unit {

using namespace Ext::Quelt3D::UI;
using Engine::Clamp01;

float GameStar::Element::FillAmount() const {
    return fill->FillAmount();
}

void GameStar::Element::SetFillAmount(float value) {
    const float amount = Clamp01(value);
    // A star that stays full returns here, so setting the row's value again does not replay its
    // effect.
    if (amount == FillAmount()) return;

    Fill(amount);
    if (amount == 1) {
        PlayFX();
    } else if (IsPlaying()) {
        StopFX();
    } else {
        eff.SetVisible(false);  // A star that is taken back loses its resting look.
    }
}

void GameStar::Element::SetFillAmountWithoutAnimate(float value) {
    // Fill comes first because StopFX looks at the new fill to decide whether the effect stays
    // visible.
    Fill(Clamp01(value));
    StopFX();
}

bool GameStar::Element::FillingAnimation() const {
    return fillingAnim->IsPlaying();
}

void GameStar::Element::SetFillingAnimation(bool play) {
    if (play) {
        fillingAnim->RewindPlay();
    } else {
        fillingAnim->RewindStop();
    }
}

bool GameStar::Element::IsPlaying() const {
    return effAnim->IsPlaying();
}

// A full star whose animation is not running counts as finished, which is how EachFrame knows to
// settle it.
float GameStar::Element::CollectedAnimationTime01() const {
    if (!IsCollected()) return 0;
    return IsPlaying() ? effAnim->NormalizedTime() : 1;
}

void GameStar::Element::PlayFX() {
    eff.SetVisible(true);
    effAnim->RewindPlay();
}

void GameStar::Element::StopFX() {
    if (IsPlaying()) {
        // An effect cut short is moved to its end and sampled, so that it does not freeze halfway.
        effAnim->FastFoward();
        effAnim->Sample();
    }
    effAnim->Stop();

    eff.SetVisible(IsCollected());
    if (!IsCollected()) return;

    // The sprite is set before the size, since the native size is that of the sprite.
    UIExtension::TrySetSprite(eff.Graphic(), effSprites->Item(effSprites->Last()));
    eff.Graphic()->UseNativeSize();
}

void GameStar::Element::SetActive(bool active) {
    fill->GetNode().SetActive(active);
    eff.GameObject()->SetActive(active);
}

void GameStar::Element::Optimize(const Shared<SpriteCache>& bgSprite) {
    UIExtension::TrySetSprite(bg, bgSprite);
}

void GameStar::Element::Fill(float amount) {
    if (!fill->IsEnabled()) return;

    fill->SetFillAmount(amount);
    const bool filling = amount > 0 && amount < 1;
    // Acts only on a change between filling and not filling; otherwise each small step of the fill
    // would rewind the animation.
    if (filling != FillingAnimation()) SetFillingAnimation(filling);
}

int32_t GameStar::CollectCount() const {
    return static_cast<int32_t>(std::ranges::count_if(elems, &Element::IsCollected));
}

bool GameStar::IsCollected(int32_t index) const {
    return index >= 0 && index < Count() && elems[index].IsCollected();
}

float GameStar::FillAmount() const {
    if (elems.empty()) return 0;

    float sum = 0;
    for (const Element& star : elems) sum += star.FillAmount();
    // Three stars at 1, 0.5 and 0 give 1.5 / 3 = 0.5.
    return Clamp01(sum / static_cast<float>(Count()));
}

bool GameStar::IsActive() const {
    return GetNode().IsActive();
}

void GameStar::SetIsActive(bool active) {
    for (Element& star : elems) star.SetActive(active);
    GetNode().SetActive(active);
}

void GameStar::Optimize() {
    for (Element& star : elems) star.Optimize(bgSprite);
}

void GameStar::EachFrame() {
    for (Element& star : elems) {
        if (star.eff.IsVisibled() && star.CollectedAnimationTime01() >= 1) star.StopFX();
    }
}

void GameStar::Spread(float value, void (Element::*fill)(float)) {
    // Each star takes up to 1 of the rest. Three stars at 0.5 begin with 1.5 and get 1, then 0.5,
    // then 0, as the negative rest is clamped.
    float rest = static_cast<float>(Count()) * value;
    for (Element& star : elems) {
        (star.*fill)(Clamp01(rest));
        rest -= 1;
    }
}

}  // namespace Program::View::Content::Ingame::Play::Unit
