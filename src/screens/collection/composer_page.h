#pragma once

#include "screens/collection/composer_list_view.h"
#include "screens/collection/main_scroll_view.h"
#include "screens/labels/play_category.h"

namespace Program::View::Content::CollectionPlay {

/// The page on which the player browses the collection: the difficulty tabs, the composers' cards and their strip.
class ComposerPage : public BaseView {
public:
    enum class Category { Easy, Normal, Technical };
    /// Each carries an index: of a composer, a piece, a piece, a composer and a tab.
    enum class Event { SelectComposer, SelectMusic, SelectSpeaker, ComposerStat, Category };

    using Composers = ComposerPageUnit::ComposerViewDatas;

    // Set by the scene.
    Ref<Common::PlayCategoryHolder> categories;  ///< In the order of Category.
    Ref<ComposerPageUnit::MainScrollView> mainScrollView;
    Ref<ComposerPageUnit::ComposerListView> composerListView;

    Composers& ComposerViewDatas() const { return *composerViewDatas_; }
    /// Keeps the selected index.
    void RebuildComposers(Composers::Records values);
    /// Reloads both lists, and stands on the selected composer.
    void ResetViews();

    int SelectedComposer() const { return composerViewDatas_->SelectedIndex(); }
    /// Selects the composer in the strip, and turns to their card.
    void SetActiveComposer(int index, bool animate);
    /// Leaves the cards where they are.
    void SelectComposer(int index, bool animate);

    int CategoryCount() const { return categories->CategoryCount(); }
    Ref<Common::PlayCategoryButton> GetCategory(Category category) const;
    void SetSelectedCategory(int index);

protected:
    void WhenCreated() override;

private:
    const Shared<Composers> composerViewDatas_ = MakeShared<Composers>();
};

}  // namespace Program::View::Content::CollectionPlay
