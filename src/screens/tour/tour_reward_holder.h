#pragma once

#include <vector>

#include "screens/labels/piano_object.h"
#include "screens/labels/reward_object.h"
#include "views/base/elements.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

struct TourPageViewData;

/// One reward of a stage: its picture and a text.
class TourRewardObject : public Common::ManagedUIComponent {
public:
    enum class RewardType { None, Gold, Jewel, Piano };

    // Set by the scene.
    Ref<Common::PianoObject> pianoObject;
    Ref<Common::RewardObject> rewardObject;
    Ref<Engine::Text> text;

    const Ref<Common::PianoObject>& PianoInfo() const { return pianoObject; }
    const Ref<Common::RewardObject>& RewardObject() const { return rewardObject; }

    /// Any other type, and a piano without a path, has no picture.
    void SetRewardType(RewardType type, const Shared<Common::PianoObject::Path>& pianoPath);
    void SetText(std::string_view value) { Elements::SetText(text, value); }
};

/// The panel of what a stage's first clear gives.
class TourRewardHolder : public Common::ManagedUIComponent {
public:
    /// Also the index of the looks.
    enum class State { Available, Completed };

    // Set by the scene.
    Ref<Common::RectBox> rectBox;  ///< One element for each row.
    std::vector<Ref<Common::IndexableComponent>> indexableState;
    Ref<Engine::Text> title;
    std::vector<Ref<TourRewardObject>> objects;

    void SetTitle(std::string_view text) { Elements::SetText(title, text); }

    State GetState() const { return state_; }
    void SetState(State state);

    int GetRewardCount() const { return static_cast<int>(objects.size()); }
    void SetReward(int index, TourRewardObject::RewardType type, std::string_view text,
                   const Shared<Common::PianoObject::Path>& pianoPath, bool active);
    /// Shows as many of the stage's rewards as there are rows. Null changes nothing.
    void SetRewards(const Shared<TourPageViewData>& stage);
    void UpdateAlignment() { Common::Realign(rectBox); }

private:
    State state_ = State::Available;
};

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
