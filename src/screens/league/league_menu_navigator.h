#pragma once

#include <string_view>

#include "screens/ranking/league/top_rank_icon.h"
#include "views/lists/menus/base_menu_navigator.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

/// The tab of one composer, with the player's place and best score. Its button carries the name.
class LeagueMenuElement : public Common::BaseContentsElement {
public:
    // Set by the scene.
    Ref<Engine::Image> composerImage;
    Ref<Ranking::League::TopRankIcon> topRankIcon;
    Ref<SharedStatus> verticalLine;  ///< Between a place without a medal and the score.
    Ref<Engine::Text> scoreText;
    Ref<Engine::RectTransform> selectionBase;

    void SetLeagueMenu(Shared<Engine::Sprite> image, std::string_view composerName, int64_t rank, int64_t score);
    void SetComposerImage(Shared<Engine::Sprite> image);
    void SetComposerName(std::string_view name) { button->SetText(name); }
    void SetRank(int64_t rank);
    void SetScore(int64_t score);
    /// Takes the marker from wherever it is.
    void SetSelection(Engine::RectTransform& selection);
};

/// The row of today's composers.
class LeagueMenuNavigator : public Common::BaseMenuNavigator {
public:
    // Set by the scene.
    Ref<Engine::RectTransform> selection;  ///< The marker of the selected tab.

    void Select(int index);

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit
