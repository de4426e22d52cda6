/*
 * Fills the composers' tabs and moves a single marker to the selected one. The marker belongs to
 * the navigator, and each tab offers only the place where it sits, so selecting a tab also takes
 * the marker off the previous one.
 */
#include "screens/league/league_menu_navigator.h"

#include "foundation/text/grouped_numbers.h"
#include "platform/engine/graphics/image.h"
#include "screens/cards/selection_strip.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

void LeagueMenuElement::SetLeagueMenu(Shared<Engine::Sprite> image, std::string_view composerName, int64_t rank,
                                      int64_t score) {
    SetComposerImage(std::move(image));
    SetComposerName(composerName);
    SetRank(rank);
    SetScore(score);
}

void LeagueMenuElement::SetComposerImage(Shared<Engine::Sprite> image) {
    composerImage->SetSprite(std::move(image));
}

void LeagueMenuElement::SetRank(int64_t rank) {
    topRankIcon->SetRank(rank);
    // Asked after SetRank, because the answer depends on the rank just given to the icon.
    verticalLine->SetVisible(!topRankIcon->IsTopRank());
}

void LeagueMenuElement::SetScore(int64_t score) {
    Elements::SetText(scoreText, Ext::String::StringExtension::ToCommaSeparatedStringL(score));
}

void LeagueMenuElement::SetSelection(Engine::RectTransform& selection) {
    Common::SeatOn(selection.GetNode(), selectionBase->GetNode());
}

void LeagueMenuNavigator::Select(int index) {
    SetSelectedIndex(index);
    // When the index has no tab, it is still stored as selected, but the marker stays where it
    // was.
    if (const auto tab = GetMenu<LeagueMenuElement>(index)) tab->SetSelection(*selection);
}

void LeagueMenuNavigator::WhenCreated() {
    BaseMenuNavigator::WhenCreated();
    // Set after the base class has done its own setup, so that this value stands.
    useAnimation = false;
}

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit
