#pragma once

#include <vector>

#include "screens/cards/fading_card.h"
#include "screens/labels/composer_info.h"
#include "screens/labels/stars.h"
#include "views/base/elements.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

class TourConditionHolder;
class TourRewardHolder;

/// The card of one stage.
class TourCellView : public Common::FadingCard {
public:
    class Controller;

    // Each is also the index of its looks.
    enum class State { Locked, Challenge, Cleared, Unlockable };
    enum class LockedType { First, AfterFirst, RequirePurchase };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> indexableState, indexableDifficult, locked;
    Ref<Common::CommonButton> button;
    Ref<TourConditionHolder> conditions;
    Ref<TourRewardHolder> rewards;
    Ref<Common::ComposerInfo> composerInfo;
    Ref<Common::Stars> stars;
    Ref<Engine::Text> buttonText, unlockPackButtonText;
    Ref<Common::DifficultLabel> lockedDifficultLabel;
    Ref<Engine::Text> unlockCondition, unlockPackCondition;

    // Set by the list.
    Delegate<void(TourCellView&)> onClick;

    TourCellView() : FadingCard(/*range=*/1000) {}

    State GetState() const { return state_; }
    /// A locked card's button cannot be pressed.
    void SetState(State state);
    void SetDifficult(const Common::DifficultLabel::Data& data);
    void SetLockedType(LockedType type);
    int GetRewardCount() const;

    void SetButtonText(std::string_view text) { Elements::SetText(buttonText, text); }
    void SetUnlockPackButtonText(std::string_view text) { Elements::SetText(unlockPackButtonText, text); }
    void SetComposerStatText(std::string_view text) { composerInfo->SetComposerStatText(text); }
    void SetCollectedStar(uint32_t count) { stars->SetCollected(count); }
    void SetUnlockCondition(std::string_view text) { Elements::SetText(unlockCondition, text); }
    void SetUnlockPackCondition(std::string_view text) { Elements::SetText(unlockPackCondition, text); }

protected:
    void OnAwake() override;
    std::unique_ptr<BaseCellView::Controller> OnCreateController() override;

private:
    void OnClickComposerInfo();

    State state_ = State::Locked;
    Common::DifficultLabel::DiffType difficultType_ = Common::DifficultLabel::DiffType::Easy;
};

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
