/*
 * Passes the popup's parameters on to the inventory view: fixed texts when built, categories at
 * each refresh, and the pianos only through ResetViewDatas.
 */
#include "screens/piano/piano_inventory_popup.h"

namespace Program::View::Pop::Content {

void PianoInventoryPopup::ResetViewDatas() {
    const auto p = GetParam<Params>();
    if (!p || !p->viewDatas) return;

    view->ResetViewDatas(p->viewDatas);
    // The popup's own refresh comes after the binding, so the list is redrawn from the new pianos
    // before it animates.
    Refresh();
    view->PlayListViewAnimation();
}

void PianoInventoryPopup::OnBuild() {
    TitledPopup::OnBuild();

    const auto p = GetParam<Params>();
    view->SortButton()->SetTexts(p->sortTexts);
    view->SortButton()->SetSortByText(p->sortByText);
    // Set before cards are taken, because each card copies these texts from the list.
    view->ListView()->emblemLevelText = p->levelText;
    view->ListView()->equippedText = p->equippedText;
    view->ListView()->noticeText = p->noticeText;
    view->UpdateLayout();
    view->PlayCategoryAnimation();
}

void PianoInventoryPopup::OnRefresh() {
    TitledPopup::OnRefresh();

    const auto p = GetParam<Params>();
    view->SetCategories(p->categories);
    view->SetSelectedCategory(static_cast<int>(p->category));
    view->Refresh();
}

}  // namespace Program::View::Pop::Content
