/*
 * Declares the popup around the piano inventory and the parameters that fill it. Building and
 * refreshing don't bind the pianos; the owner calls ResetViewDatas for that.
 */
#pragma once

#include "screens/piano/piano_inventory_view.h"
#include "views/popups/titled_popup.h"

namespace Program::View::Pop::Content {

class PianoInventoryPopup : public TitledPopup {
public:
    using InventoryView = Program::View::Content::PianoInventory::PianoInventoryView;
    using Category = Program::View::Content::PianoInventory::PianoCategoryView::CategoryState;

    static constexpr const char* NAME = "Content/PianoInventoryPopup";

    struct Params : TitledPopup::Params {
        std::vector<std::string> categories, sortTexts;
        std::string sortByText, levelText, equippedText, noticeText;
        std::string message, lockedText, maxLevelText;  ///< Carried for the owner.
        // Cast to an int to select the tab, so its values must match the order of the categories.
        Category category = Category::Default;
        // May be null, in which case ResetViewDatas does nothing.
        Shared<Program::View::Content::PianoInventory::PianoViewDatas> viewDatas;
    };

    // Set by the scene.
    Ref<InventoryView> view;

    const Ref<InventoryView>& View() const { return view; }

    /// Binds the list to the pianos of the parameters.
    void ResetViewDatas();
    // Forwarded to the list, which also does this by itself when a drag begins.
    void StopJumpScrolling() { view->StopJumpScrolling(); }

protected:
    void OnBuild() override;
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content
