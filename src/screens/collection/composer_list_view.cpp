/*
 * Fills the strip of portraits and moves one shared highlight among its cells. The controller
 * hands out the cells and ties their presses to the list's Select event. Each cell then draws its
 * composer and compares its own index with the selected one, to take the highlight or give it up.
 * A new selection therefore shows only once the cells are refreshed.
 */
#include "screens/collection/composer_list_view.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/image.h"
#include "toolkit/graphics/soft_mask.h"
#include "views/lists/record_cell_controller.h"
#include "views/lists/scroller/rolvane_scroller_ext.h"

namespace Program::View::Content::CollectionPlay::ComposerPageUnit {

void ComposerCellView::OnAwake() {
    // Reads onClick at the moment of the press, so a cell that is handed out again runs the action
    // TakeCell set last.
    view->button->clicked.Add({this, [this] { onClick(); }});
}

std::unique_ptr<Common::BaseCellView::Controller> ComposerCellView::OnCreateController() {
    return Common::ShowRecordsWith<ComposerViewDatas>(*this, std::bind_front(&ComposerCellView::ShowComposer, this));
}

void ComposerCellView::ShowComposer(const Shared<ComposerViewData>& composer, int index) {
    view->SetVisible(composer != nullptr);
    if (composer) view->picture->SetSprite(composer->small);

    const ComposerListView& list = *ToListView<ComposerListView>();
    ComposerSelection& highlight = *list.selectedComposer;
    // With composer 3 selected, the cell at 3 takes the highlight. A cell that held it and now
    // shows 5 lets it go, and the other cells leave it alone.
    if (index == list.Composers()->SelectedIndex()) {
        highlight.Select(this);
    } else if (highlight.Selected() == this) {
        highlight.Select(nullptr);
    }
}

void ComposerSelection::Select(Ref<ComposerCellView> target) {
    selected_ = std::move(target);
    SetVisible(static_cast<bool>(selected_));
    if (!selected_) return;

    Common::SeatOn(GetNode(), selected_->view->GetNode());
    // Copies the sprite the cell has now, which is why ShowComposer sets the portrait before it
    // selects the cell.
    picture->SetSprite(selected_->view->picture->GetSprite());
}

Engine::Vec2 ComposerSelection::FXSize() const {
    return fx->Size();
}

float ComposerListView::Controller::GetCellViewSize(Engine::ListScroller&, int) {
    // The highlight's effect sets the width for every index, and ResetSelectedPosition passes the
    // same width on, so the two have to agree.
    return ToListView<ComposerListView>()->selectedComposer->FXSize().x;
}

Ref<Common::BaseCellView> ComposerListView::Controller::TakeCell(Engine::ListScroller&, int dataIndex) {
    const auto list = ToListView<ComposerListView>();
    const auto source = Scroller().As<RolvaneUI::RolvaneScroller::Ext::RolvaneScrollerExt>();
    const Ref<ComposerCellView> cell = source->GetCellViewByPreloaded(list->cellViewPrefab, list->preloadedCellViews);

    cell->onClick = {list, [list, dataIndex] { list->DoEvent(Event::Select, dataIndex); }};
    if (list->mask->AddElements(cell->maskElems)) list->mask->UpdateMaterials();
    list->touchLocks.BringToFront();
    return cell;
}

void ComposerListView::Controller::OnResetViewData() {
    const auto list = ToListView<ComposerListView>();
    list->mask->AddElements(list->maskElems);
    list->mask->UpdateMaterials();
}

Shared<ComposerViewDatas> ComposerListView::Composers() const {
    const auto controller = ToController<Controller>();
    return controller ? controller->ViewDatasReference() : nullptr;
}

void ComposerListView::ResetSelectedPosition(float animTime) {
    // Before the list is bound there is no selected index to move to.
    if (const auto composers = Composers()) {
        BringIntoView(composers->SelectedIndex(), selectedComposer->FXSize().x, animTime);
    }
}

std::unique_ptr<Common::BaseListView::Controller> ComposerListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

}  // namespace Program::View::Content::CollectionPlay::ComposerPageUnit
