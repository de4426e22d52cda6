/*
 * Shows one judgement at a time. PlayJudge clears the previous one, then sets up the text, a
 * number in some cases and, from Tier3 up, the lights. UpdateJudges ends it through StopJudge once
 * no text animation runs, so the text also decides how long the lights last. The counters by
 * judgement and the average timing are apart from this cycle and keep their values until they are
 * set again.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/graphics/graphic.h"
#include "play/hud/game_ui.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/components/entry_at.h"
#include "toolkit/engine/ui_extension.h"
#include "toolkit/layout/number_box.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program::View::Content::Ingame::Play {
namespace {

using Ext::Quelt3D::EntryAt;

/// In signed hundredths, cut towards zero; a zero has no sign. The box is always redrawn, as the sign may change alone.
void ShowSeconds(GameUI::NumberBox& box, float seconds) {
    // For example, -0.127 gives 12 with sign 1, 0.127 gives 12 with sign 0, and -0.004 gives 0
    // with sign -1. The sign depends on the cut value, so that none stands before a number that
    // reads as zero.
    const auto hundredths = Engine::ToInt<uint32_t>(std::abs(seconds) * 100);
    box.SetSelectedSign(hundredths == 0 ? -1 : seconds < 0 ? 1 : 0);
    box.ForceValue(hundredths);
}

void StopAll(const std::vector<Ref<GameUI::UIAnim>>& anims) {
    for (const auto& anim : anims) anim->Stop();
}

}  // namespace

void GameUI::PlayJudge(Judgement judge, float deltaSeconds, uint32_t combo, bool isLong) {
    // A judgement below Tier3 outside the Sync layout hides nothing itself, so without this the
    // previous number and lights would stay beside it.
    StopJudge();

    judgeText.SetVisible(true);
    Ext::Quelt3D::UI::UIExtension::TrySetSprite(judgeText.Graphic(), judgeTextSprites->Item(static_cast<int>(judge)));
    // The size is taken after the sprite is set, since each judgement's sprite may have its own.
    judgeText.Graphic()->UseNativeSize();
    judgeTextAnims[isLong ? 1 : 0]->RewindPlay();

    const bool good = judge >= Judgement::Tier3;
    // Tested before the tier, because this layout shows the timing for low judgements too.
    // Elsewhere the number is the combo, from Tier3 up.
    if (gameLayout == GameLayout::Sync) {
        PlaceJudge(judgeTwoLinePosY);
        judgeDeltaSeconds->SetVisible(true);
        ShowSeconds(*judgeDeltaSeconds, deltaSeconds);
    } else if (good) {
        PlaceJudge(judgeTwoLinePosY);
        // A combo of 0 hides the number, though the text keeps its two-line place.
        judgeCombo->SetVisible(combo != 0);
        judgeCombo->SetValue(combo);
    } else {
        PlaceJudge(judgeOneLinePosY);
    }

    if (good) PlayJudgeLights(judge, isLong);
}

void GameUI::StopJudge() {
    StopAll(judgeTextAnims);
    judgeText.SetVisible(false);
    (gameLayout == GameLayout::Sync ? judgeDeltaSeconds : judgeCombo)->SetVisible(false);

    StopAll(judgeLightAnims);
    judgeLight.SetVisible(false);

    judgeMarvTextEffAnim->Stop();
    judgeMarvTextEffStatus->SetVisible(false);
    judgeMarvEffAnim->Stop();
    judgeMarvEffStatus->SetVisible(false);
}

void GameUI::UpdateJudges() {
    // Visible text marks a judgement in progress. Without that test StopJudge would run on each
    // idle frame.
    if (judgeText.IsVisibled() && !IsPlayingJudgeFx()) StopJudge();
}

bool GameUI::IsPlayingJudgeFx() const {
    return std::ranges::any_of(judgeTextAnims, [](const Ref<UIAnim>& anim) { return anim->IsPlaying(); });
}

float GameUI::JudgeSpeed() const {
    // SetJudgeSpeed gives all these animations the same speed, so one of them can answer for the
    // rest.
    return judgeMarvTextEffAnim->Speed();
}

void GameUI::SetJudgeSpeed(float speed) {
    for (const auto& anim : judgeTextAnims) anim->SetSpeed(speed);
    for (const auto& anim : judgeLightAnims) anim->SetSpeed(speed);
    judgeMarvTextEffAnim->SetSpeed(speed);
    judgeMarvEffAnim->SetSpeed(speed);
}

void GameUI::SetJudgeStatistics(Judgement judge, uint32_t count) {
    if (const Ref<NumberBox> counter = EntryAt(judgeStatistics, static_cast<int>(judge))) counter->SetValue(count);
}

uint32_t GameUI::GetJudgeStatistics(Judgement judge) const {
    const Ref<NumberBox> counter = EntryAt(judgeStatistics, static_cast<int>(judge));
    return counter ? counter->Value() : 0;
}

uint32_t GameUI::SumDeltaSecondsValue() const {
    return sumDeltaSecondsNumb->Value();
}

void GameUI::SetSumDeltaSecondsValue(float seconds) {
    ShowSeconds(*sumDeltaSecondsNumb, seconds);
}

void GameUI::ResetSumDelta() {
    // The same state that ShowSeconds gives a zero: -1 selects no sign.
    sumDeltaSecondsNumb->SetSelectedSign(-1);
    sumDeltaSecondsNumb->ForceValue(0);
}

void GameUI::PlaceJudge(float y) {
    // Both bases move together, so that the effects stay level with the text. Their x is kept.
    for (const UICache* base : {&judgeBase, &judgeEffBase}) {
        Engine::RectTransform& rect = *base->CachedRectTransform();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    }
}

void GameUI::PlayJudgeLights(Judgement judge, bool isLong) {
    judgeLight.SetVisible(true);
    judgeLightAnims[isLong ? 1 : 0]->RewindPlay();
    // Tier3 ends with the common light; the two further effects belong to Tier4 alone.
    if (judge != Judgement::Tier4) return;

    judgeMarvTextEffStatus->SetVisible(true);
    judgeMarvTextEffAnim->RewindPlay();
    judgeMarvEffStatus->SetVisible(true);
    judgeMarvEffAnim->RewindPlay();
}

}  // namespace Program::View::Content::Ingame::Play
