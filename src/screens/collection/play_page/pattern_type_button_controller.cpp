/*
 * Shows charts as a stack that can be turned. SetData fills the buttons and marks which have a
 * chart, Rebuild lists the marked ones in order, and UpdateLayout docks that list from the front
 * place backwards. The front of buttonOrderList_ is the focused chart, so Rotate changes the focus
 * just by moving a list entry. SetData must come before Rebuild, which reads its marks.
 */
#include "screens/collection/play_page/pattern_type_button_controller.h"

namespace Program::View::Content::CollectionPlay::PlayPageUnit {

namespace {

// Scale and position are set after the new parent, since both are relative to it.
void MoveUnder(Engine::Node& parent, PatternTypeButton& button, bool visible) {
    button.GetNode().SetParent(parent);
    button.GetTransform().SetLocalScale(Engine::Vec3(1));
    button.GetRectTransform().SetAnchoredPosition({0, 0});
    button.SetVisible(visible);
}

void Fill(PatternTypeButton& button, const PatternTypeButtonController::ButtonData& data) {
    button.SetTitle(data.title);
    button.SetDescription(data.desc);
    button.SetDifficult(data.diffType, data.difficult, data.unknownDifficult);
    button.SetScore(data.score);
    button.SetStar(data.starTier, data.star);
    button.SetIsAllCombo(data.allCombo);
}

}  // namespace

void PatternTypeButtonDocker::Dock(PatternTypeButton& button) {
    MoveUnder(GetNode(), button, true);
    docked_ = button;
}

void PatternTypeButtonTempDocker::AddDock(PatternTypeButton& button) {
    MoveUnder(GetNode(), button, false);
}

Ref<PatternTypeButton> PatternTypeButtonController::Focused() const {
    return buttonOrderList_.empty() ? Ref<PatternTypeButton>() : buttonOrderList_.front();
}

void PatternTypeButtonController::SetData(std::span<const ButtonData> datas) {
    enabledButtons_.resize(buttons.size());
    for (size_t index = 0; index < buttons.size(); ++index) {
        enabledButtons_[index] = index < datas.size();
        if (enabledButtons_[index]) {
            Fill(*buttons[index], datas[index]);
        } else {
            tempDocker->AddDock(*buttons[index]);
        }
    }
}

void PatternTypeButtonController::Rebuild(int rotation) {
    buttonOrderList_.clear();
    for (size_t index = 0; index < enabledButtons_.size(); ++index) {
        if (enabledButtons_[index]) buttonOrderList_.push_back(buttons[index]);
    }
    // Each turn skips the layout, which is then done once. Turns wrap: with three buttons A, B, C,
    // one gives B, C, A, and so do four.
    for (int turn = 0; turn < rotation; ++turn) Rotate(false);
    UpdateLayout();
}

void PatternTypeButtonController::Rotate(bool updateLayout) {
    auto& order = buttonOrderList_;
    if (!order.empty()) order.splice(order.end(), order, order.begin());
    if (updateLayout) UpdateLayout();
}

void PatternTypeButtonController::UpdateLayout() {
    Clear();
    // Walks backwards, so that the first in the order gets the last docker.
    auto docker = dockers.rbegin();
    for (const Ref<PatternTypeButton>& button : buttonOrderList_) {
        // With more buttons than places, the rest stay undocked.
        if (docker == dockers.rend()) return;

        (*docker++)->Dock(*button);
        button->SetIsShowGrey(!IsFirst(button));
    }
}

void PatternTypeButtonController::Clear() {
    for (const Ref<PatternTypeButtonDocker>& docker : dockers) {
        // Parks the button before the docker forgets it, as the docker no longer leads to it
        // afterwards.
        if (docker->Docked()) tempDocker->AddDock(*docker->Docked());
        docker->ClearDock();
    }
}

}  // namespace Program::View::Content::CollectionPlay::PlayPageUnit
