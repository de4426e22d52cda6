/*
 * Starts, reuses and retires the effects of the play field, and switches the judgement line
 * between rest, hit and miss. For pooled effects, a list beside the pool keeps what shows in order
 * of age; starting one moves it to the end of its list, and the update calls drop those that have
 * finished. Pool and list must change together, or an entry could be hidden while a newer effect
 * uses it. Press beams have no list and simply follow the presses of their lanes.
 */
#include "platform/engine/graphics/graphic.h"
#include "platform/engine/scene/transform.h"
#include "platform/runtime/log.h"
#include "play/beams/pressbeam.h"
#include "play/track/game_track.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/engine/ui_extension.h"
#include "toolkit/sprites/sprite_animation.h"

namespace Program::View::Content::Ingame::Play {

using Engine::Ref;
using Ext::Collection::AntiGC::CachedList;

namespace {

using EffectList = CachedList<Ref<GameTrack::Effect>>;

constexpr int BAR_RESTING_FRAME = 3;

/// The pool's next free entry, or else the oldest that shows; either becomes the last of `shown`.
template <class Cache>
Ref<Cache> TakeOrReuse(Ext::Quelt3D::Pool& pool, CachedList<Ref<Cache>>& shown, std::string_view warning) {
    int index = pool.NextIndex();
    // With entries 0, 1 and 2 all showing, oldest first, this picks 0 and the list becomes 1, 2,
    // 0.
    if (index < 0 && shown.First()) index = shown.First()->value->Index();
    // Nothing is free and nothing is listed, as with an empty pool, so there is no entry to give.
    if (index < 0) {
        Engine::Log::Warning(warning);
        return nullptr;
    }

    const Ref<Cache> entry = pool.ShowCache(index).template As<Cache>();
    // The entry may still be listed, because it is being reused or because it ended after the last
    // update. Without this it would stand in the list twice.
    shown.Remove(entry);
    shown.AddLast(entry);
    return entry;
}

template <class Cache, class Predicate>
void RemoveIf(CachedList<Ref<Cache>>& shown, Predicate matches) {
    for (auto* next = shown.First(); next;) {
        // Steps on before the test, because removing a node may cut its link to the next.
        auto* node = std::exchange(next, next->Next());
        if (matches(*node->value)) shown.Remove(node);
    }
}

Ref<GameTrack::Effect> PlayEffect(GameTrack::EffectPool& pool, EffectList& shown, Engine::Vec2 position,
                                  std::string_view warning) {
    const auto effect = TakeOrReuse(pool, shown, warning);
    if (!effect) return nullptr;

    effect->GetRectTransform().SetAnchoredPosition(position);
    // A reused effect may be halfway through its run, so it starts over.
    effect->anim->RewindPlay();
    effect->graphic->MarkMeshDirty();
    return effect;
}

void HideFinished(GameTrack::EffectPool& pool, EffectList& shown) {
    RemoveIf(shown, [&pool](const GameTrack::Effect& effect) {
        // Keeps an effect that still plays. The others are hidden here, while their index is at
        // hand, and the true result then drops them from the list.
        if (effect.anim->IsPlaying()) return false;

        pool.HideCache(effect.Index());
        return true;
    });
}

}  // namespace

void GameTrack::PlayHitEffect(int32_t lane) {
    PlayEffect(*hitPool, visibledCoolList_, GetTrackInfo(lane).hitEffPos, "GAMEPLAYER:INVALID_COOL_POOL_LOGIC");
}

Ref<GameTrack::Effect> GameTrack::PlayLongHitEffect(int32_t lane) {
    return PlayEffect(*hitLongPool, visibledCoolLongList_, GetTrackInfo(lane).hitEffPos,
                      "GAMEPLAYER:INVALID_COOL_LONG_POOL_LOGIC");
}

void GameTrack::StopLongHitEffect(const Ref<Effect>& effect) {
    if (!effect) return;

    // Takes it off the list as well, so that `HideFinished` does not later hide an entry that has
    // been given out again.
    visibledCoolLongList_.Remove(effect);
    hitLongPool->HideCache(effect->Index());
}

void GameTrack::UpdateHitEffects() {
    HideFinished(*hitPool, visibledCoolList_);
    HideFinished(*hitLongPool, visibledCoolLongList_);
}

void GameTrack::StopAllHitEffects() {
    hitPool->HideAll();
    hitLongPool->HideAll();
    visibledCoolList_.Clear();
    visibledCoolLongList_.Clear();
}

void GameTrack::PlayGuardEffect(int32_t lane) {
    PlayEffect(*guardPool, visibledGuardList_, GetTrackInfo(lane).Pos(), "GAMEPLAYER:INVALID_GUARD_POOL_LOGIC");
}

void GameTrack::UpdateGuardEffects() {
    HideFinished(*guardPool, visibledGuardList_);
}

void GameTrack::StopAllGuardEffects() {
    guardPool->HideAll();
    visibledGuardList_.Clear();
}

void GameTrack::PlayPressbeamFX(int32_t lane) {
    const auto flash = TakeOrReuse(*pressbeamFxPool, visibledPressbeamFX_, "GAMEPLAYER:INVALID_BEAMFX_POOL_LOGIC");
    if (flash) flash->Play(perspective2d, lane);
}

void GameTrack::UpdatePressbeamFXs() {
    // Only the list needs tidying, since a flash returns itself to the pool when it ends.
    RemoveIf(visibledPressbeamFX_, [](const Pool::PressbeamFxCache& flash) { return !flash.IsPlaying(); });
}

void GameTrack::StopAllPressbeamFXs() {
    // Each flash is stopped by itself first, because that also clears its playing state; otherwise
    // its frame update could go on.
    for (const auto& flash : visibledPressbeamFX_) flash->Stop();
    pressbeamFxPool->HideAll();
    visibledPressbeamFX_.Clear();
}

void GameTrack::UpdatePressbeams() {
    for (size_t lane = 0; lane < pressbeams.size(); ++lane) {
        // The beams pair with lanes by index, so there must be at least as many lanes as beams, or
        // `at` throws.
        pressbeams[lane]->Play(trackInfos.at(lane).IsPress() ? Unit::Pressbeam::State::In
                                                             : Unit::Pressbeam::State::Out);
    }
}

void GameTrack::HidePressbeams() {
    for (const auto& beam : pressbeams) beam->Clear();
}

void GameTrack::PlayBarSuccess() {
    // Ends a hit or miss still running, so the two never overlap. It also hides the glow, which is
    // why the glow is shown only afterwards.
    StopBarAnimation();
    barCache.SetVisible(true);
    barEffect->RewindPlay();
}

void GameTrack::PlayBarMiss() {
    StopBarAnimation();
    barAnim->RewindPlay();
}

void GameTrack::StopBarAnimation() {
    // Both animations stop before the resting frame and alpha are set, so they cannot overwrite
    // them.
    barAnim->Stop();
    barEffect->Stop();
    barSprAni->SetCurrentIndex(BAR_RESTING_FRAME);
    Ext::Quelt3D::UI::UIExtension::SetAlpha(barCache.Graphic(), 0);
    barCache.SetVisible(false);
}

}  // namespace Program::View::Content::Ingame::Play
