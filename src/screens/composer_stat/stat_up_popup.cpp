/*
 * Runs the popup on one clock: OnBuild draws the starting level, then LateEachFrame waits out the
 * opening animation, changes the description and moves progressiveTime_ on. Advance asks the
 * timeline for the level and rate at that time and redraws labels, gauge and total from them, so
 * no shown amount is summed from frame to frame. When Progress() reaches 1 the state becomes Done,
 * which stops Advance and lets UpdateButtons free OK on the next frame at the latest. The drawing
 * methods read params_ unchecked, so it must be set before they run.
 */
#include "screens/composer_stat/stat_up_popup.h"

#include "platform/engine/graphics/image.h"
#include "platform/engine/scene/time.h"
#include "platform/runtime/format.h"
#include "toolkit/engine/clip_helpers.h"

namespace Program::View::Pop::Content {

using Ext::Quelt3D::QueltExtension::ForcePlay;

int StatUpPopup::ToInt(float value) {
    return Engine::ToInt<int>((static_cast<double>(value) * 10000 + 1) / 10000);
}

float StatUpPopup::CalculateTimeToProgress(float time) {
    return Engine::Clamp01(time / ExpTimeline::TOTAL_TIME);
}

void StatUpPopup::WhenCreated() {
    NoticePopup::WhenCreated();
    if (skipButton) skipButton->BindClickListener({this, [this] { DoEvent(Event::Skip); }});
}

void StatUpPopup::OnBuild() {
    NoticePopup::OnBuild();
    params_ = GetParam<Params>();
    if (!params_) return;

    const Params& p = *params_;
    timeline_ = ExpTimeline({p.stat, p.exp, p.increasedExp, p.statMax}, {this, &StatUpPopup::Need});
    state_ = State::Stopped;
    // ShowExp below reads Progress(), so the clock of an earlier run must be back at 0 first.
    progressiveTime_ = waitForBeginAnimTimer_ = waitForDetailAnimTimer_ = 0;
    isPlayingBeginAnim_ = true;
    isPlayingDetailUpAnim_ = false;

    targetImage->SetSprite(p.sprite);
    SetLayout(p.isAleadyMax ? Layout::MaxStat : Layout::TotalExp);
    ShowTexts();
    UpdateStatLabel(p.stat, false);
    ShowExp(p.stat, static_cast<float>(p.exp));
    ShowDescription(0, !p.isAleadyMax);
    UpdateButtons();
}

void StatUpPopup::OnClose() {
    NoticePopup::OnClose();
    DoEvent(Event::Next);
}

void StatUpPopup::SetPlay(bool plays) {
    state_ = plays ? State::Playing : State::Stopped;
    if (!plays) return;

    progressiveTime_ = 0;
    if (!params_->isAleadyMax) DoEvent(Event::GaugeStart);
}

// Moves the clock to its end but leaves state_ alone, so that the next Advance still draws the
// final level and raises the closing events. Without clearing isPlayingBeginAnim_, the wait would
// end in SetPlay(true), which puts the clock back to 0.
void StatUpPopup::Skip() {
    for (const Ref<Engine::ClipPlayer>& anim : anims) Common::FinishClip(anim);
    isPlayingBeginAnim_ = false;
    progressiveTime_ = ExpTimeline::TOTAL_TIME;
    ShowDescription(static_cast<int>(params_->descriptions.size()) - 1, false);
}

// Each frame.

void StatUpPopup::LateEachFrame() {
    const float delta = Engine::Time::Delta();
    // The wait is tested last because it reads params_ and advances its own timer.
    if (!IsBuildDone() || !params_ || IsWaitingToBegin(delta)) return;

    CycleDescriptions(delta);
    UpdateButtons();
    if (!IsDone()) Advance(delta);
}

bool StatUpPopup::IsWaitingToBegin(float delta) {
    if (!isPlayingBeginAnim_) return false;
    if (waitForBeginAnimTimer_ < params_->beginAnimTime) {
        waitForBeginAnimTimer_ += delta;
        return true;
    }

    isPlayingBeginAnim_ = false;
    isPlayingDetailUpAnim_ = true;
    SetPlay(true);
    return false;
}

void StatUpPopup::CycleDescriptions(float delta) {
    if (!isPlayingDetailUpAnim_) return;
    if (waitForDetailAnimTimer_ < params_->descriptionShownTime) {
        waitForDetailAnimTimer_ += delta;
        return;
    }

    waitForDetailAnimTimer_ = 0;
    isPlayingDetailUpAnim_ = index_ < std::ssize(params_->descriptions);
    if (isPlayingDetailUpAnim_) ShowDescription(index_, true);
}

void StatUpPopup::UpdateButtons() {
    // OK and skip are opposites, so forceEnableOk also hides skip from the start.
    const bool canGoOn = params_->forceEnableOk || IsDone();
    SetBtnOkEnable(canGoOn);
    if (!skipButton) return;

    skipButton->SetVisible(!canGoOn);
    skipButton->SetInteractable(!canGoOn);
}

void StatUpPopup::Advance(float delta) {
    progressiveTime_ +=
        delta * speed_ * speedController->GetCurrentSpeedFactor(progressiveTime_, ExpTimeline::TOTAL_TIME);

    const auto [stat, rate] = timeline_.At(progressiveTime_);
    UpdateStatLabel(stat, true);
    ShowExp(stat, rate * static_cast<float>(Need(stat)));

    // The factor total + 1 gives each number from 0 to total an equal share of the progress: with
    // 9, a progress of 0.95 gives 9.5 and shows 9. The min catches the 10 that a progress of 1
    // would give.
    const int total = params_->increasedExp;
    Elements::SetText(totalExpValue,
                      std::to_string(std::min(ToInt(Progress() * static_cast<float>(total + 1)), total)));
    if (Progress() < 1) return;

    // Set before the events, so that their handlers already find IsDone() true.
    state_ = State::Done;
    if (timeline_.UpCount() > 0) {
        SetLayout(Layout::StatUp);
        DoEvent(Event::StatUp);
    }
    DoEvent(Event::Done);
}

// What it shows.

int StatUpPopup::Need(int stat) const {
    const auto level = params_->statViewDatas.find(stat);
    return level != params_->statViewDatas.end() ? level->second.expNext : 0;
}

void StatUpPopup::ShowTexts() {
    const Params& p = *params_;
    Elements::SetText(totalExpText, p.expText);
    Elements::SetText(totalExpValue, "0");
    Elements::SetText(statUpText, p.statUpText);
    Elements::SetText(statUpDescText, p.statUpDescText);
    Elements::SetText(maxStatText, p.maxStatText);
    Elements::SetText(maxStatDescText, p.maxStatDescText);
    rightStatLabel->SetText(p.statText);
    leftStatLabel->SetText(p.statText);
}

/// The top level shows as the end of the one below it.
void StatUpPopup::ShowExp(int stat, float exp) {
    // With a statMax of 50 and a need of 300 at level 49, level 50 reads 300 of 300.
    const bool isTop = stat == params_->statMax;
    const int need = Need(isTop ? std::max(0, stat - 1) : stat);

    // The rate that comes back from the timeline may lie a rounding error below a whole amount.
    const int shown = isTop ? need : Progress() < 1 ? ToInt(exp) : Engine::RoundToInt(exp);
    Elements::SetText(expCurText, Engine::Format(params_->expCurFormat, shown));
    Elements::SetText(expMaxText, Engine::Format(params_->expMaxFormat, need));
    gauge->SetFillAmount(isTop ? 1 : ExpTimeline::RateOf(exp, need));
}

void StatUpPopup::UpdateStatLabel(int stat, bool up) {
    // With a statMax of 50, levels 49 and 50 both show the pair 49 and 50, so the step to the top
    // raises no StatUp here.
    const int shown = std::min(stat, params_->statMax - 1);
    // The exchange runs even when up is false: the build records its level and draws it
    // regardless, and later frames redraw only on a change.
    if (std::exchange(lastCurrentStat_, shown) == shown && up) return;

    leftStatLabel->SetPoint(static_cast<uint32_t>(std::max(0, shown)));
    rightStatLabel->SetPoint(static_cast<uint32_t>(std::max(0, shown + 1)));
    if (!up) return;

    ForcePlay(leftStatAnim);
    ForcePlay(rightStatAnim);
    DoEvent(Event::StatUp);
}

void StatUpPopup::SetLayout(Layout layout) {
    // A rise into the top level shares the max layout and plays its animation, while a popup that
    // opens at the top goes straight to the animation's end.
    const bool showsMax = layout == Layout::MaxStat || (layout == Layout::StatUp && params_->isIntoMax);
    Elements::SetActive(totalExpLayout, layout == Layout::TotalExp);
    Elements::SetActive(statUpLayout, layout == Layout::StatUp && !showsMax);
    Elements::SetActive(maxStatLayout, showsMax);

    if (showsMax) ForcePlay(animMaxStat);
    if (layout == Layout::MaxStat) Common::FinishClip(animMaxStat);
}

void StatUpPopup::ShowDescription(int index, bool animate) {
    // Set before the range check, so the -1 that Skip passes when there are no descriptions leaves
    // it at 0.
    index_ = index + 1;
    if (index < 0 || index >= std::ssize(params_->descriptions)) return description->SetVisible(false);

    const DescriptionData& line = params_->descriptions[index];
    description->SetHead(line.text1);
    description->SetText(line.text2);
    description->UpdateLayout(line.text2.empty() ? 1 : 2);
    description->PlayAnim(animate);
}

}  // namespace Program::View::Pop::Content
