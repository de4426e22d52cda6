/*
 * Fills the rows of the message list and passes their clicks on. The list's controller prepares
 * each cell it takes, the cell's own controller feeds it records through Show, and a click goes to
 * the list view, which raises the event for its owner.
 */
#include "screens/postbox/post_list_view.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/text/text.h"
#include "views/lists/record_cell_controller.h"
#include "views/lists/relative_position.h"

namespace Program::View::Content::Postbox {

using Ext::Quelt3D::IndexableComponent;

void PostCellView::SetPostType(PostboxListViewData::PostType postType) {
    IndexableComponent::SetIndexIterate(indexablePostTypes, static_cast<int>(postType));
}

void PostCellView::SetState(PostboxListViewData::State state) {
    IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(state));
}

void PostCellView::SetLineVisible(bool visible) {
    if (lineStatus) lineStatus->SetVisible(visible);
}

void PostCellView::OnAwake() {
    button->clicked.Add({this, [this] { ToListView<PostListView>()->OnClickPost(*this); }});
}

std::unique_ptr<Common::BaseCellView::Controller> PostCellView::OnCreateController() {
    // A null record leaves the cell's former contents in place; the index is not needed.
    return Common::ShowRecordsWith<PostboxListViewDatas>(*this, [this](const auto& post, int) {
        if (post) Show(*post);
    });
}

void PostCellView::Show(const PostboxListViewData& post) {
    subjectText->SetText(post.subjectText);
    SetPostType(post.postType);
    SetState(post.state);
    ShowRemainTime(remainTimeText, post, getRemainTimeText);
}

std::unique_ptr<Common::BaseListView::Controller> PostListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

Ref<Common::BaseCellView> PostListView::Controller::TakeCell(Engine::ListScroller& scroller, int dataIndex) {
    const auto cell = TemplateController::TakeCell(scroller, dataIndex).As<PostCellView>();
    // Handed over at each take, so the list's function has to be set before its cells are taken. A
    // cell with an empty one shows the label without new words.
    cell->getRemainTimeText = ToListView<PostListView>()->getRemainTimeText;
    cell->SetLineVisible(true);
    return cell;
}

float PostListView::Controller::OnResetPosition() {
    // Answers with where the scroller stands now instead of a fixed start.
    return Common::RelativePosition(*Scroller());
}

}  // namespace Program::View::Content::Postbox
