#pragma once

#include "screens/piano/piano_category_view.h"
#include "screens/piano/piano_list_view.h"
#include "screens/piano/sort_button.h"

namespace Program::View::Content::PianoInventory {

/// Every piano as a card in a row, under the tabs of their categories.
class PianoInventoryView : public BaseView {
public:
    /// With the index of the tab, of the card, and of the new sort option.
    enum class Event { Category, Piano, Sort };

    // Set by the scene.
    Ref<PianoListView> listView;
    Ref<PianoInventory::SortButton> sortButton;
    Ref<Engine::ClipPlayer> pianoAlphaUnif;  ///< The clock of all the pianos' effects.
    Ref<PianoCategoryView> categoryView;

    const Ref<PianoListView>& ListView() const { return listView; }
    const Ref<PianoInventory::SortButton>& SortButton() const { return sortButton; }
    float GetPianoAlphaProgress() const;

    void ResetViewDatas(Shared<PianoViewDatas> pianos);
    void Refresh();
    void UpdateLayout() { categoryView->UpdateLayout(); }

    void SetCategories(std::span<const std::string> names) { categoryView->SetCategories(names); }
    void SetSelectedCategory(int index) { categoryView->SetSelectedCategory(index); }
    void SetCategoryInfo(int category, int current, int max, bool active) {
        categoryView->SetCategoryInfo(category, current, max, active);
    }
    void SetSortButtonVisible(bool visible) { sortButton->SetVisible(visible); }

    void SetFocus(int index, bool anim);
    void StopJumpScrolling() { listView->StopJumpScrolling(); }

    void PlayCategoryAnimation() { categoryView->PlayAnimation(); }
    void PlayListViewAnimation() { listView->PlayAnimation(); }

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::PianoInventory
