#pragma once

#include "screens/cards/composer_card_list.h"
#include "screens/cards/fading_card.h"
#include "screens/league/league_main_label.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

class LeagueMainCellView : public Common::FadingCard {
public:
    // Set by the scene.
    Ref<LeagueMainLabel> label;

protected:
    void OnAwake() override;
    std::unique_ptr<Controller> OnCreateController() override;
};

/// The paged list of the league's cards.
class LeagueMainScrollView : public Common::ComposerCardList<LeagueMainCellView, LeagueComposerViewDatas> {
public:
    /// The first two carry a piece's index, and the last two a card's. SelectComposer asks about the composer.
    enum class Event { SelectMusic, SelectSpeaker, Category, SelectComposer, ChangedComposer };

    // Set by the owner.
    Ref<Engine::RectTransform> resizerElem;  ///< Where the cards' pieces fade out.

    void OnChangedComposer(int index) { DoEvent(Event::ChangedComposer, index); }

protected:
    void Dress(LeagueMainCellView& card) override { card.label->resizerElem = resizerElem; }
};

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit
