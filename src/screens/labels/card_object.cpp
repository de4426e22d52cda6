/*
 * Turns a card type into the looks' index and the part that goes with it: a piano with a tier, or
 * a reward with an icon.
 */
#include "screens/labels/card_object.h"

namespace Program::View::Common {

void CardObject::SetCardType(CardType type) {
    cardType_ = type;
    // The type's value is the index, so Gold selects look 4.
    IndexableComponent::SetIndexIterate(indexableTypes, static_cast<int>(type));
    // Both parts are hidden first, so that a card changed from a piano to a currency does not keep
    // the piano.
    if (pianoInfo) pianoInfo->SetVisible(false);
    if (rewardObject) rewardObject->SetVisible(false);

    switch (type) {
        case CardType::None: break;
        case CardType::NormalPiano: return ShowPiano(PianoObject::State::Tier1);
        case CardType::RarePiano: return ShowPiano(PianoObject::State::Tier2);
        case CardType::EpicPiano: return ShowPiano(PianoObject::State::Tier3);
        case CardType::Gold: return ShowReward(Common::RewardObject::Icon::Gold);
        case CardType::Jewel: return ShowReward(Common::RewardObject::Icon::Jewel);
    }
}

void CardObject::ShowPiano(PianoObject::State tier) {
    if (!pianoInfo) return;

    pianoInfo->SetVisible(true);
    pianoInfo->SetState(tier);
}

void CardObject::ShowReward(Common::RewardObject::Icon icon) {
    if (rewardObject) rewardObject->SetIcon(icon);
}

}  // namespace Program::View::Common
