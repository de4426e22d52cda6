/*
 * Fills the condition views and then rolls the score up, one bonus after another. The comment
 * player sets the pace: it calls back with the index of a line, and the callback moves the score's
 * target up by that line's quantity. Its other callback shows or hides OK.
 */
#include "screens/reward/reward_bonus_popup.h"

#include "toolkit/tasks/progress_timer.h"

namespace Program::View::Pop::Content {

namespace {

void ShowCondition(const Ref<RewardBonusPopup::ConditionView>& view, const RewardBonusPopup::Params::Condition& data) {
    if (!view) return;

    view->SetIconIndex(data.clear ? data.index : 0);
    view->SetIconName(data.iconName);
    view->SetIsClear(data.clear);
}

}  // namespace

void RewardBonusPopup::OnBuild() {
    RewardBasePopup::OnBuild();
    const Shared<Params> p = GetParam<Params>();
    if (!p) return;

    ShowCondition(difficulty, p->difficulty);
    ShowCondition(accuracy, p->accuracy);
    ShowCondition(combo, p->combo);
    ShowCondition(speed, p->speed);
    ShowCondition(fade, p->fade);
    PlayScore(p);
}

void RewardBonusPopup::PlayScore(const Shared<Params>& p) {
    // Each roll outlasts its line, so that the score never rests between two.
    scorePlayer->SetUseComma(3);
    // With an interval of 2 a roll gets a duration of 3, so the next target arrives while the
    // score is still moving.
    scorePlayer->Timer()->SetDuration(p->commentIntervalDuration + 1);
    scorePlayer->SetValue(p->commentStartValue);

    const auto offerOk = [this](bool offered) {
        SetBtnOkVisible(offered);
        SetBtnOkEnable(offered);
    };
    // Holds its own share of the parameters, because it runs long after this method has returned.
    const auto addLine = [this, p](int index) {
        // Adds to the target, not to the number on show, which is still behind it. From 100,
        // quantities of 20 and 30 give the targets 120 and 150. A null line adds nothing.
        if (const auto& line = p->commentDatas.at(index)) scorePlayer->SetNext(scorePlayer->Next() + line->quantity);
    };
    commentPlayer->buttonEnableListener = {this, offerOk};
    commentPlayer->onExtraListener = {this, addLine};
    commentPlayer->Setup(p->commentDatas, p->commentIntervalDuration, static_cast<int>(p->commentStartValue), "{0}");
    commentPlayer->Play();
}

}  // namespace Program::View::Pop::Content
