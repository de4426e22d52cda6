/*
 * Drives the parts of the loading pages: gauge, progress text, legal notice, lights and tip
 * pictures. Progress and the loading flag are kept in the page, while the visibility getters read
 * the nodes themselves. On and Off go through the virtual DoOn and DoOff, which is where the basic
 * page adds its light animation.
 */
#include "screens/loading/loading_pages.h"

#include "platform/runtime/format.h"
#include "toolkit/engine/clip_helpers.h"
#include "toolkit/graphics/simple_gauge.h"
#include "toolkit/sprites/sprites_component.h"
#include "views/base/elements.h"
#include "views/base/view_string.h"
#include "views/popups/view_helper.h"

namespace Program::View::Content::Loading {

namespace QueltExtension = Ext::Quelt3D::QueltExtension;

void BaseLoadingPage::SetProgress(float value) {
    progress_ = value;

    // Only the shown value is clamped. 1.2 fills the gauge and reads 100, yet Progress still gives
    // 1.2.
    const float shown = Engine::Clamp01(value);
    if (gaugeFX) gaugeFX->SetValue(shown);
    if (gaugeGlowFX) gaugeGlowFX->SetValue(shown);
    if (!loadingText) return;

    const std::string format =
        ViewString<int64_t>::GetString(Common::ViewHelper::VStrLoadingFormat, "Now Tuning... {0}%");
    // Rounding down keeps 100 for a full gauge: 0.999 reads 99.
    loadingText->SetText(Engine::Format(format, Engine::FloorToInt(shown * 100)));
}

void BaseLoadingPage::SetIsLoading(bool value) {
    Elements::SetActive(loadingBase, value);
    // SetGaugeVisible switches this node too, so the later of the two calls decides whether it
    // shows.
    Elements::SetActive(gaugeFXBase, value);
    isLoading_ = value;
}

bool BaseLoadingPage::LoadingTextVisible() const {
    return Elements::IsActive(loadingTextBase);
}

void BaseLoadingPage::SetLoadingTextVisible(bool visible) {
    Elements::SetActive(loadingTextBase, visible);
}

bool BaseLoadingPage::GaugeVisible() const {
    return Elements::IsActive(gaugeBgBase);
}

void BaseLoadingPage::SetGaugeVisible(bool visible) {
    Elements::SetActive(gaugeBgBase, visible);
    Elements::SetActive(gaugeFXBase, visible);
}

bool BaseLoadingPage::CopyVisible() const {
    return Elements::IsActive(copyBase);
}

void BaseLoadingPage::SetCopyVisible(bool visible) {
    Elements::SetActive(copyBase, visible);
}

void BasicLoadingPage::ResetLightAnim(bool animate) {
    for (const Ref<Engine::ClipPlayer>& anim : {lightAnimBase.Animation(), loadingGaugeTailAnimBase.Animation()})
        animate ? QueltExtension::ForcePlay(anim) : QueltExtension::ForceStop(anim);
    if (animate) return;

    // A stopped clip can leave a light half faded, so the alpha is put back after the stop. The
    // colour itself is kept.
    for (const Ref<Engine::Graphic>& light : lights) light->SetColor(light->GetColor().WithAlpha(1));
}

void BasicLoadingPage::DoOn() {
    BaseLoadingPage::DoOn();
    ResetLightAnim(true);
}

int TipLoadingPage::Count() const {
    return sprites->Count();
}

void TipLoadingPage::SetTipImage(Shared<Engine::Sprite> sprite) {
    tipImage->SetSprite(std::move(sprite));
}

void TipLoadingPage::SetTipImageIndex(int index) {
    // With 4 tips, 0 to 3 are accepted; -1 and 4 leave the picture as it is.
    if (index >= 0 && index < Count()) SetTipImage(sprites->SpriteAt(index));
}

}  // namespace Program::View::Content::Loading
