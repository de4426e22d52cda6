#pragma once

#include "screens/ranking/ranking_view_data.h"
#include "views/lists/base_cell_view.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::Ranking {

class RankingCellView : public Common::BaseCellView {
public:
    // Set by the scene.
    Ref<RankingLabel> label;

    const Ref<RankingLabel>& Label() const { return label; }
    const Action& OnClick() const { return onClick_; }
    void SetOnClick(Action action) { onClick_ = std::move(action); }

protected:
    void OnAwake() override;
    std::unique_ptr<Controller> OnCreateController() override;

private:
    Action onClick_;
};

/// One page of a ranking, which can be pulled past its ends towards the pages beside it.
class RankingListView : public Common::BaseListView {
public:
    class Controller;

    // Set by the scene: how far past each end the list must be pulled.
    float updateRequestDistanceUp = 82, updateRequestDistanceDown = 82;

    /// -1 while it is pulled that far past its top, +1 past its bottom, else 0.
    int CheckOverEdge() const;

    const Action& OnBeginDragListener() const { return onBeginDragListener_; }
    void SetOnBeginDragListener(Action listener) { onBeginDragListener_ = std::move(listener); }
    const Action& OnEndDragListener() const { return onEndDragListener_; }
    void SetOnEndDragListener(Action listener) { onEndDragListener_ = std::move(listener); }

protected:
    void WhenCreated() override;
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;

private:
    Action onBeginDragListener_, onEndDragListener_;
};

class RankingListView::Controller : public TemplateController<RankingViewDatas, RankingViewData> {
public:
    using TemplateController::TemplateController;

protected:
    /// An earlier page opens at its end, next to the rows that were in view.
    float OnResetPosition() override { return ToListView<RankingListView>()->CheckOverEdge() < 0 ? 1 : 0; }
};

}  // namespace Program::View::Content::Ranking
