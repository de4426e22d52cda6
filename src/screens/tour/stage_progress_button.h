#pragma once

#include <vector>

#include "screens/labels/difficult_label.h"
#include "screens/labels/stars.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

/// The looks that a stage's button shares with the highlight that sits on it.
class StageProgressLooks : public Common::ManagedUIComponent {
public:
    // Each is also the index of its looks.
    enum class State { Locked, Challenge, Cleared, Unlockable };
    enum class StageType { Basic, Boss };
    using DiffType = Common::DifficultLabel::DiffType;

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> indexableState, indexableLayoutState, indexableStageType;
    Ref<Engine::Text> basicStage, bossStage;  ///< The number in each of the two looks; either may be missing.

    State GetState() const { return state_; }
    /// Applies the looks even when the state is unchanged.
    void SetState(State state);
    DiffType GetLayout() const { return layout_; }
    void SetLayout(DiffType layout);
    StageType GetStageType() const { return type_; }
    void SetStageType(StageType type);
    int Stage() const { return stageValue_; }
    void SetStage(int number);

private:
    State state_ = State::Locked;
    DiffType layout_ = DiffType::Easy;
    StageType type_ = StageType::Basic;
    int stageValue_ = 0;
};

/// One stage in the progress strip.
class StageProgressButton : public StageProgressLooks {
public:
    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Common::Stars> stars;
    Ref<Engine::Image> picture;
    Ref<Engine::RectTransform> clearedCover;  ///< The bar that leads up to the button.
    Ref<SharedStatus> clearedCircle;          ///< Marks the last stage that can be challenged.
    float firstClearedCoverWidth = 1136;
    float prevFirstClearedCoverWidth = 150;

    const Ref<Engine::Button>& Button() const { return button; }

    /// Never hides the stars.
    void SetState(State state, bool starVisibleForce);
    void SetCollectedStar(uint32_t count) { stars->SetCollected(count); }
    Shared<Engine::Sprite> Picture() const;
    void SetPicture(Shared<Engine::Sprite> sprite);
    void SetClearedCoverWidth(float width);
    void SetIsFirstStage(bool first);
    void SetIsLastStageCleared(bool last);
};

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
