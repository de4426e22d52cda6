#pragma once

#include "screens/labels/piano_info.h"
#include "screens/labels/reward_object.h"

namespace Program::View::Common {

/// A card that shows a piano or a currency. Either part may be missing.
class CardObject : public ManagedUIComponent {
public:
    /// Also the index of the looks.
    enum class CardType { None, NormalPiano, RarePiano, EpicPiano, Gold, Jewel };

    // Set by the scene.
    std::vector<Ref<IndexableComponent>> indexableTypes;
    Ref<Common::PianoInfo> pianoInfo;
    Ref<Common::RewardObject> rewardObject;

    const Ref<Common::PianoInfo>& PianoInfo() const { return pianoInfo; }
    const Ref<Common::RewardObject>& RewardObject() const { return rewardObject; }

    CardType GetCardType() const { return cardType_; }
    void SetCardType(CardType type);

private:
    void ShowPiano(PianoObject::State tier);
    void ShowReward(Common::RewardObject::Icon icon);

    CardType cardType_ = CardType::None;
};

}  // namespace Program::View::Common
