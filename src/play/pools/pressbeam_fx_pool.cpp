/*
 * Runs a lane flash from start to end by the clock. The pool takes a free entry and hands it the
 * lane and perspective; the entry notes the time, then turns elapsed time into progress, and
 * progress into depth and alpha. Holding the perspective is what marks a flash as playing, so
 * `Stop` lets go of it before returning the entry.
 */
#include "play/pools/pressbeam_fx_pool.h"

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/scene/time.h"
#include "toolkit/engine/ui_extension.h"

namespace Program::View::Content::Ingame::Play::Pool {

using namespace Engine;

void PressbeamFxCache::Play(Ref<Perspective2dSettings> settings, int32_t lane) {
    perspective2d_ = std::move(settings);
    trackIndex_ = lane;
    startTime_ = Time::Now();
    Advance();
}

void PressbeamFxCache::Stop() {
    perspective2d_ = nullptr;
    pool->HideCache(Index());
}

void PressbeamFxCache::Advance() {
    if (!IsPlaying()) return;

    const float length = pool.As<PressbeamFxPool>()->animTime;
    // An animation time of 0 or less counts as finished, which avoids dividing by zero. 0.2
    // seconds into a time of 0.5 gives 0.4.
    const float progress = length > 0 ? (Time::Now() - startTime_) / length : 1;
    Sample(*perspective2d_, trackIndex_, progress);
    if (progress >= 1) Stop();
}

void PressbeamFxCache::Sample(const Perspective2dSettings& settings, int32_t lane, float progress) {
    const PressbeamFxPool& look = *pool.As<PressbeamFxPool>();
    const float t = Clamp01(progress);

    const float depth = Lerp(look.startPos, look.endPos, look.InterpolatePos(t));
    PlaceOnLane(GetRectTransform(), settings, lane, depth, look.scale);
    Ext::Quelt3D::UI::UIExtension::SetAlpha(graphic, Lerp(look.startAlpha, look.endAlpha, look.InterpolateColor(t)));
}

void PressbeamFxPool::Play(int32_t lane) {
    if (const auto flash = ShowCache(false).As<PressbeamFxCache>()) flash->Play(perspective2d, lane);
}

/// Builds the curves now, so that the first flash does not allocate.
void PressbeamFxPool::OnSetup() {
    interpolatorPos.Apply();
    interpolatorColor.Apply();
}

}  // namespace Program::View::Content::Ingame::Play::Pool
