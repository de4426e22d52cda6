#pragma once

#include "screens/labels/play_category.h"
#include "screens/league/league_main_scroll_view.h"
#include "screens/league/league_menu_navigator.h"

namespace Program::View::Content::LeaguePlay {

/// The page on which the player picks a piece of today's composers: the difficulty tabs, the cards between two arrows,
/// and a tab for each composer. Its owner shows and hides the arrows.
class LeagueSelectPage : public BaseView {
public:
    enum class Category { Easy, Normal, Technical };
    /// Each carries an index: of a piece, a piece, a tab, and the composer whom the player asks about.
    enum class Event { SelectMusic, SelectSpeaker, Category, SelectComposer };

    using Composers = LeagueSelectPageUnit::LeagueComposerViewDatas;
    using Menus = LeagueSelectPageUnit::MenuViewDatas;

    // Set by the scene.
    Ref<LeagueSelectPageUnit::LeagueMainScrollView> mainScrollView;
    Ref<Common::PlayCategoryHolder> categories;  ///< In the order of Category.
    Ref<Common::CommonButton> arrowL, arrowR;
    Ref<LeagueSelectPageUnit::LeagueMenuNavigator> menuNavigator;

    // Set by the owner.
    Shared<Composers> composerViewDatas;
    Shared<Menus> menuViewDatas;

    // For both, null keeps the stored list.
    /// Reloads the cards, and stands on the selected composer.
    void ResetComposerViewDatas(Shared<Composers> viewDatas = nullptr);
    /// A tab without a record keeps what it shows.
    void ResetMenuViewDatas(Shared<Menus> viewDatas = nullptr);

    int CategoryCount() const { return categories->CategoryCount(); }
    /// None outside the tabs.
    Ref<Common::PlayCategoryButton> GetCategory(int index) const { return categories->Item(index); }
    int SelectedCategory() const { return categories->SelectedCategory(); }
    void SetSelectedCategory(int index);

    /// -1 for none.
    int SelectedComposer() const { return composerViewDatas ? composerViewDatas->SelectedIndex() : -1; }
    /// Selects the composer's tab, and turns to their card.
    void SetActiveComposer(int index, bool animate);
    /// Leaves the cards where they are.
    void SelectComposer(int index);
    /// Changes nothing on screen.
    void SetComposerSelectedIndex(int index);
    int LocalToPageIndex(int localIndex) const { return localIndex; }

    /// Marks the selected composer's piece as the one previewed, from the cards' next update on.
    void PlayMusic(int category, int index);
    void SetUseTimer(bool value);

protected:
    void WhenCreated() override;

private:
    void TurnBy(int step);
};

}  // namespace Program::View::Content::LeaguePlay
