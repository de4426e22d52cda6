/*
 * Runs a carousel of tour packs in which the focused pack, if open, unfolds its information. The
 * list's controller has the list adopt each cell it takes, which records the cell and enters its
 * elements in the shared masks; the cell's own controller fills it from the pack and folds it.
 * When the focus settles or leaves, the list passes the index to its adopted cells, and a cell
 * whose name matches plays its clip forwards or backwards.
 */
#include "screens/lobby/select_tour/select_tour_cover_flow.h"

#include <algorithm>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/canvas.h"
#include "toolkit/engine/clip_helpers.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/graphics/soft_mask_elements.h"

namespace Program::View::Content::Lobby::SelectTourPageUnit {

namespace QueltExtension = Ext::Quelt3D::QueltExtension;

class SelectTourCoverFlowCellView::Controller : public CoverFlowController<SelectTourViewDatas, SelectTourViewData> {
public:
    explicit Controller(SelectTourCoverFlowCellView& cell) : CoverFlowController(cell), cell_(cell) {}

    void UpdateView(int index, const Shared<SelectTourViewData>& viewData, int dataIndex, int cellIndex) override {
        CoverFlowController::UpdateView(index, viewData, dataIndex, cellIndex);

        // Null data becomes a default pack, so the cell does not go on showing the previous one.
        const SelectTourViewData pack = viewData ? *viewData : SelectTourViewData();
        cell_.selectTourLabel->SetLabel(pack.labelData);
        cell_.packInfo->SetInfo(pack.infoData);
        // A reused cell may still be unfolded for its earlier pack, so each fill ends folded.
        cell_.Fold();
    }

private:
    SelectTourCoverFlowCellView& cell_;
};

// Cells are matched by name, which must be the data index in decimal: focus 3 concerns the cell
// named "3". For a closed pack the clip is cued but not played.
void SelectTourCoverFlowCellView::OnFocused(int index) {
    if (Name() == std::to_string(index)) SetPlayAnimation(IsOpenAt(index));
}

void SelectTourCoverFlowCellView::Fold() {
    // The clip is what shows imageStatus, so it is stopped before that is hidden.
    animation->Stop();
    imageStatus->SetVisible(false);
    packInfo->SetVisible(false);
}

void SelectTourCoverFlowCellView::OnOutOfFocused(int index) {
    if (Name() == std::to_string(index)) SetPlayInversed(IsOpenAt(index));
}

bool SelectTourCoverFlowCellView::IsOpenAt(int index) const {
    // The answer comes from the list's data, not from what the cell displays; a missing list or
    // pack counts as closed.
    const auto list = ToListView<SelectTourCoverFlowListView>();
    const auto pack =
        list ? list->ToController<SelectTourCoverFlowListView::Controller>()->GetViewData(index) : nullptr;
    return pack && pack->labelData.isOpend;
}

void SelectTourCoverFlowCellView::SetPlayAnimation(bool play) {
    CueForwards(*animation);
    if (!play) return;

    QueltExtension::ForcePlay(animation);
    // Fold() leaves packInfo hidden, so it is shown before it is aligned and animated.
    packInfo->SetVisible(true);
    packInfo->UpdateAlignment();
    packInfo->SetPlayAnimation(true);
}

void SelectTourCoverFlowCellView::SetPlayInversed(bool play) {
    CueBackwards(*animation, 1);
    if (!play) return;

    animation->Play();
    // packInfo stays visible here so that its folding can be seen; the next Fold() hides it.
    packInfo->SetPlayInversed(true);
}

void SelectTourCoverFlowCellView::SetSortingOrder(int order) {
    if (canvas) canvas->SetSortingOrder(order);
}

void SelectTourCoverFlowCellView::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

void SelectTourCoverFlowCellView::OnAwake() {
    button->clicked.Add({this, &SelectTourCoverFlowCellView::OnSelectTour});
}

std::unique_ptr<Common::BaseCellView::Controller> SelectTourCoverFlowCellView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

void SelectTourCoverFlowCellView::LateEachFrame() {
    BaseCoverFlowCellView::LateEachFrame();

    // Checked each frame because scrolling moves the cell without refilling it. Without a list or
    // a side mask, the label's visibility stays as it was.
    const auto list = ToListView<SelectTourCoverFlowListView>();
    if (!list || !list->sideMask) return;
    const Engine::Rect window = list->sideMask->TargetTransform()->WorldBounds();
    selectTourLabel->SetVisible(GetRectTransform().WorldBounds().Overlaps(window));
}

void SelectTourCoverFlowCellView::OnSelectTour() {
    ToListView<SelectTourCoverFlowListView>()->OnSelectTourPack(*this);
}

void SelectTourCoverFlowListView::OnSelectTourPack(const SelectTourCoverFlowCellView& cell) {
    DoEvent(Event::SelectPack, cell.dataIndex);
}

std::unique_ptr<Common::BaseListView::Controller> SelectTourCoverFlowListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

void SelectTourCoverFlowListView::OnDetectNextFocusOverride(int nextIndex) {
    BaseCoverFlowListView::OnDetectNextFocusOverride(nextIndex);
    DoEvent(Event::DetectNextFocus, nextIndex);
}

void SelectTourCoverFlowListView::OnJumpCompleteOverride(int index) {
    BaseCoverFlowListView::OnJumpCompleteOverride(index);
    // All adopted cells are told, since each one decides by its name whether the index is its own.
    // They respond before the owner hears of the focus through the event.
    for (const auto& cell : cells_) cell->OnFocused(index);
    DoEvent(Event::Focused, index);
}

void SelectTourCoverFlowListView::OnOutOfFocusedOverride(int index) {
    BaseCoverFlowListView::OnOutOfFocusedOverride(index);
    for (const auto& cell : cells_) cell->OnOutOfFocused(index);
    DoEvent(Event::OutOfFocused, index);
}

void SelectTourCoverFlowListView::Adopt(SelectTourCoverFlowCellView& cell) {
    // Nothing is removed from cells_, so the locks move to the end of their order just once, when
    // the first cell arrives.
    if (cells_.empty()) {
        for (const auto& lock : {touchLockL, touchLockR}) {
            if (lock) lock->GetNode().MoveToLast();
        }
    }
    // A reused cell comes through here again at its next take; the search keeps it from being
    // listed, and later notified, twice.
    if (std::ranges::find(cells_, Ref(cell)) == cells_.end()) cells_.emplace_back(cell);

    if (reflectionMask) reflectionMask->AddElements(cell.selectTourLabel->ReflectionMaskElems());
    if (sideMask) {
        sideMask->AddElements(cell.sideMaskElem);
        sideMask->AddElements(cell.infoSideMaskElem);
    }
    // Comes after the additions, so that the materials are updated with the new elements included.
    RefreshMasks();
}

void SelectTourCoverFlowListView::RefreshMasks() {
    for (const auto& mask : {reflectionMask, sideMask}) {
        if (mask) mask->UpdateMaterials();
    }
}

Ref<Common::BaseCellView> SelectTourCoverFlowListView::Controller::TakeCell(Engine::ListScroller& scroller,
                                                                            int dataIndex) {
    const auto cell = TemplateController::TakeCell(scroller, dataIndex).As<SelectTourCoverFlowCellView>();
    // Later packs sort lower: pack 0 gets 0 and pack 3 gets -3, so an earlier pack lies above a
    // later one where cells overlap.
    cell->SetSortingOrder(-dataIndex);
    list_.Adopt(*cell);
    return cell;
}

float SelectTourCoverFlowListView::Controller::OnResetPosition() {
    // Saved before the base class resets the position; OnResetViewData puts it back. Keeping the
    // place relies on a reload calling the two in that order.
    lastPosition_ = Position();
    return TemplateController::OnResetPosition();
}

void SelectTourCoverFlowListView::Controller::OnResetViewData() {
    list_.RefreshMasks();
    SetPosition(lastPosition_);
}

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit
