#pragma once

#include <optional>
#include <vector>

#include "toolkit/animation/interpolator.h"
#include "views/lists/cell_controller.h"

namespace Program::View::Common {

/// A cell that shrinks with its distance from the middle of its BaseCoverFlowListView. Its pivot should be its centre.
class BaseCoverFlowCellView : public BaseCellView {
public:
    template <class Datas, class Data>
    class CoverFlowController;

    // Set by the scene.
    std::vector<Ref<Engine::RectTransform>> scaleFollowers;

    void SetScaleFollowers(float scale);
    /// Has the size worked out again late in this frame, though nothing has moved.
    void UpdateSize() { lastPlace_.reset(); }

    // The list's, from the cell's first fill on.
    float BaseSize() const { return baseSize_; }
    float DownScale() const { return downScale_; }

    /// From the viewport's middle to the cell, negative before it.
    float Position() const { return position_; }
    /// The same eased, without sign, and at most the base size.
    float Distance() const { return distance_; }

protected:
    /// An override calls this first.
    void LateEachFrame() override;

private:
    struct Place {
        float scroll = 0, cell = 0;
        bool operator==(const Place&) const = default;
    };

    void JoinList();
    void Resize(float size);

    Ref<Engine::ListScroller> scroller_;
    Ext::Quelt3D::Interpolator interpolator_;
    float baseSize_ = 0, downScale_ = 0;
    bool applySize_ = false, applyScale_ = false;
    float position_ = 0, distance_ = 0;
    std::optional<Place> lastPlace_;
};

/// A derived controller calls this UpdateView from its own.
template <class Datas, class Data>
class BaseCoverFlowCellView::CoverFlowController : public GenericController<Datas, Data> {
public:
    explicit CoverFlowController(BaseCoverFlowCellView& cell) : GenericController<Datas, Data>(cell), cell_(cell) {}

    void RefreshCellView() override {
        GenericController<Datas, Data>::RefreshCellView();
        cell_.UpdateSize();
    }

    void UpdateView(int /*index*/, const Shared<Data>& /*viewData*/, int /*dataIndex*/, int /*cellIndex*/) override {
        cell_.JoinList();
        cell_.UpdateSize();
    }

private:
    BaseCoverFlowCellView& cell_;
};

}  // namespace Program::View::Common
