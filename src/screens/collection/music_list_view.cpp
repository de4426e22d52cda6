/*
 * Shows a composer's pieces as rows and scrolls to the focused one. ShowMusics refreshes and
 * glides if the same pieces are shown on a card at rest, and otherwise reloads and jumps. A focus
 * set while the list is inactive is stored until WhenEnabled applies it, and WhenDisabled stops a
 * move under way. Presses on a row or its speaker leave as list events with the piece's index.
 */
#include "screens/collection/music_list_view.h"

#include "platform/engine/controls/button.h"
#include "toolkit/graphics/soft_mask.h"
#include "views/lists/record_cell_controller.h"
#include "views/lists/scroller/rolvane_scroller_ext.h"

namespace Program::View::Content::CollectionPlay::ComposerPageUnit {

namespace {

constexpr float FOCUS_SECONDS = 0.5f;

}  // namespace

void MusicCellView::OnAwake() {
    view->button->clicked.Add({this, [this] { onClick(); }});
}

std::unique_ptr<Common::BaseCellView::Controller> MusicCellView::OnCreateController() {
    return Common::ShowRecordsWith<MusicViewDatas>(
        *this, [this](const Shared<MusicViewData>& music, int) { view->SetMusicButton(music); });
}

void MusicListView::Controller::SetFocus(int index, bool animate) {
    if (!ViewDatasReference()) return;

    // With 10 pieces the highest focus is 8, so 9 becomes 8, and -1 becomes 0. The inner maximum
    // keeps the upper bound at 0 for fewer than two pieces, since clamp needs bounds in order.
    focus_ = std::clamp(index, 0, std::max(0, GetViewDataCount() - 2));
    // An inactive list only remembers the focus. The wish to animate is dropped, as
    // UpdateLastFocus applies it at once.
    updateFocusReserved_ = !ListView().GetNode().IsActiveInTree();
    if (!updateFocusReserved_) ApplyFocus(animate ? FOCUS_SECONDS : 0);
}

void MusicListView::Controller::ApplyFocus(float animTime) {
    // Comes before the check for an empty list, so that a move begun for the former pieces ends
    // even if there are none now.
    StopFocus();
    if (GetViewDataCount() == 0) return;

    const auto curve = animTime > 0 ? Engine::JumpCurve::OutQuart : Engine::JumpCurve::Immediate;
    focusAnim_ = Scroller()->JumpTo(focus_, {0.5f, 0.5f, /*countsSpacing=*/true, curve, animTime, {}});
}

void MusicListView::Controller::UpdateLastFocus() {
    // The flag is cleared as it is read, so enabling the list again without a new focus leaves its
    // position alone.
    if (std::exchange(updateFocusReserved_, false)) ApplyFocus(0);
}

void MusicListView::Controller::StopFocus() {
    std::exchange(focusAnim_, {}).Stop();
}

Ref<Common::BaseCellView> MusicListView::Controller::TakeCell(Engine::ListScroller&, int dataIndex) {
    const auto list = ToListView<MusicListView>();
    const auto source = Scroller().As<RolvaneUI::RolvaneScroller::Ext::RolvaneScrollerExt>();
    const Ref<MusicCellView> row = source->GetCellViewByPreloaded(list->cellViewPrefab, list->preloadedCellViews);

    // The index is fixed in both actions, so they are set anew whenever a row is handed out.
    row->onClick = {list, [list, dataIndex] { list->DoEvent(Event::SelectMusic, dataIndex); }};
    row->view->onClickSpeaker = {list, [list, dataIndex] { list->DoEvent(Event::SelectSpeaker, dataIndex); }};
    if (list->mask->AddElements(row->maskElems)) list->mask->UpdateMaterials();
    return row;
}

void MusicListView::Controller::OnResetViewData() {
    ToListView<MusicListView>()->mask->UpdateMaterials();
}

void MusicListView::ShowMusics(const Shared<MusicViewDatas>& musics, const Ref<Engine::RectTransform>& softMaskRect,
                               bool isAtRest) {
    const auto controller = ToController<Controller>();
    if (!controller) return;

    mask->SetTargetTransform(softMaskRect);
    // Compares the pointers and not the contents: equal pieces in another object still cause a
    // reload.
    const bool glides = isAtRest && musics == LastMusicViewDatas();
    if (glides) {
        Refresh();
    } else {
        controller->ResetByViewDataReference(musics);
    }
    // Comes last, because the focus is clamped to the count of the pieces just loaded.
    controller->SetFocus(musics->Focused(), glides);
}

Shared<MusicViewDatas> MusicListView::LastMusicViewDatas() const {
    const auto controller = ToController<Controller>();
    return controller ? controller->ViewDatasReference() : nullptr;
}

void MusicListView::WhenEnabled() {
    BaseListView::WhenEnabled();
    ToController<Controller>()->UpdateLastFocus();
}

void MusicListView::WhenDisabled() {
    ToController<Controller>()->StopFocus();
    BaseListView::WhenDisabled();
}

std::unique_ptr<Common::BaseListView::Controller> MusicListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

}  // namespace Program::View::Content::CollectionPlay::ComposerPageUnit
