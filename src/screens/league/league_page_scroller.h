#pragma once

#include "screens/labels/play_category.h"
#include "screens/league/league_main_label.h"
#include "views/lists/paging/base_page_scroller.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

/// One composer's page of a LeaguePageScroller.
class ComposerLeaguePage : public Common::BasePageElement {
public:
    /// The first two carry the piece's index, the last the composer's.
    enum class Event { SelectMusic, SelectSpeaker, SelectComposer };

    // Set by the scene.
    Ref<LeagueMainLabel> mainLabel;

    const Ref<LeagueMainLabel>& MainLabel() const { return mainLabel; }
    /// The index of the record that it shows.
    int LocalIndex() const { return localIndex_; }
    void SetLocalIndex(int index) { localIndex_ = index; }

protected:
    void WhenCreated() override;

private:
    int localIndex_ = 0;
};

/// The league's composers on a fixed row of pages, with tabs for the difficulties.
class LeaguePageScroller : public Common::BasePageScroller {
public:
    enum class Category { Easy, Normal, Technical };
    /// Each carries the index of what was pressed.
    enum class Event { SelectMusic, SelectSpeaker, Category, SelectComposer };

    // Set by the scene.
    Ref<Common::PlayCategoryHolder> categories;

    int CategoryCount() const { return categories->CategoryCount(); }
    int SelectedCategory() const { return categories->SelectedCategory(); }
    void SetSelectedCategory(int index) { categories->SetSelectedCategory(index); }
    Ref<Common::PlayCategoryButton> GetCategory(int index) const { return categories->Item(index); }

    /// A page without a record keeps what it shows.
    void ResetComposerViewDatas(const Shared<LeagueComposerViewDatas>& viewDatas, bool useAnim);
    /// The first page that shows that record; 0 when none does.
    int LocalToPageAtIndex(int localIndex) const;

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit
