/*
 * Pairs a list of messages with the cell that draws one of them. The owner gives the list a
 * function that words the remaining time, the controller passes it to the cells, and a clicked
 * cell comes back through OnClickPost to be raised as an event.
 */
#pragma once

#include "screens/postbox/postbox_view_data.h"
#include "toolkit/components/indexable_component.h"
#include "views/lists/base_cell_view.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::Postbox {

class PostCellView : public Common::BaseCellView {
public:
    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Engine::Text> subjectText, remainTimeText;
    // Indexed by the enumerations' numbers: 0 is a notice or unread, 1 a gift or read.
    std::vector<Ref<Ext::Quelt3D::IndexableComponent>> indexablePostTypes, indexableStates;
    Ref<SharedStatus> lineStatus;  ///< Optional: the separator.

    // Set by the list.
    RemainTimeFunction getRemainTimeText;

    void SetPostType(PostboxListViewData::PostType postType);
    void SetState(PostboxListViewData::State state);
    void SetLineVisible(bool visible);

protected:
    void OnAwake() override;
    std::unique_ptr<Controller> OnCreateController() override;

private:
    void Show(const PostboxListViewData& post);
};

class PostListView : public Common::BaseListView {
public:
    class Controller;

    /// Post carries the message's index.
    enum class Event { Post };

    // Set by the owner.
    RemainTimeFunction getRemainTimeText;

    // Reads the index at the click, so it names the record that the cell holds at that time.
    void OnClickPost(const PostCellView& cell) { DoEvent(Event::Post, cell.dataIndex); }

protected:
    // The base's type is named in full because the Controller declared above hides it here.
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

/// Keeps the scroll position across a reload.
class PostListView::Controller : public TemplateController<PostboxListViewDatas, PostboxListViewData> {
public:
    using TemplateController::TemplateController;

protected:
    Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;
    float OnResetPosition() override;
};

}  // namespace Program::View::Content::Postbox
