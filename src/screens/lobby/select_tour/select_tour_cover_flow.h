#pragma once

#include <vector>

#include "platform/engine/input/pointer_listeners.h"
#include "screens/lobby/select_tour/select_tour_view_data.h"
#include "views/lists/cover_flow/base_cover_flow_cell_view.h"
#include "views/lists/cover_flow/base_cover_flow_list_view.h"
#include "views/lists/template_controller.h"

namespace Ext::Quelt3D::UI {
class SoftMask;
}

namespace Program::View::Content::Lobby::SelectTourPageUnit {

/// One pack of the carousel. An open one unfolds its information while it is in focus.
class SelectTourCoverFlowCellView : public Common::BaseCoverFlowCellView {
public:
    class Controller;

    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Ext::Quelt3D::UI::SoftMaskElements> sideMaskElem, infoSideMaskElem;
    Ref<SelectTourLabel> selectTourLabel;
    Ref<Engine::Canvas> canvas;  ///< Only for cells that overlap.
    Ref<Engine::ClipPlayer> animation;
    Ref<SelectTourPackInfo> packInfo;
    Ref<SharedStatus> imageStatus;  ///< What the focus clip shows around the cover.

    /// Each acts only for this cell's own index: an open pack unfolds its information, or folds it back. Another
    /// cell's index leaves this one as it is, so a pack that leaves the focus folds at its own pace.
    void OnFocused(int index);
    void OnOutOfFocused(int index);

    // Each cues the focus clip, and plays it only when told to.
    void SetPlayAnimation(bool play);
    void SetPlayInversed(bool play);

    void SetSortingOrder(int order);
    void SetInteractable(bool interactable);

protected:
    void OnAwake() override;
    std::unique_ptr<BaseCellView::Controller> OnCreateController() override;
    void LateEachFrame() override;

private:
    void OnSelectTour();
    void Fold();
    /// Whether the pack at that index of the list's data is open; false without one.
    bool IsOpenAt(int index) const;
};

/// The carousel of tour packs.
class SelectTourCoverFlowListView : public Common::BaseCoverFlowListView, public Engine::DragListener {
public:
    class Controller;
    using SoftMask = Ext::Quelt3D::UI::SoftMask;

    /// Each carries the pack's index.
    enum class Event { SelectPack, Focused, OutOfFocused, DetectNextFocus };

    // Set by the scene.
    Ref<Engine::RectTransform> touchLockL, touchLockR;  ///< Optional: they cover the two ends.

    // Set by the owner.
    Action onBeginDragListener;
    Ref<SoftMask> reflectionMask, sideMask;

    void OnSelectTourPack(const SelectTourCoverFlowCellView& cell);
    void WhenDragBegins(const Engine::PointerEvent&) override { onBeginDragListener(); }

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
    void OnDetectNextFocusOverride(int nextIndex) override;
    void OnJumpCompleteOverride(int index) override;
    void OnOutOfFocusedOverride(int index) override;

private:
    void Adopt(SelectTourCoverFlowCellView& cell);
    void RefreshMasks();

    std::vector<Ref<SelectTourCoverFlowCellView>> cells_;  ///< Every cell that was ever handed out.
};

/// Keeps the scroll position across a reload.
class SelectTourCoverFlowListView::Controller : public TemplateController<SelectTourViewDatas, SelectTourViewData> {
public:
    explicit Controller(SelectTourCoverFlowListView& list) : TemplateController(list), list_(list) {}

protected:
    Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;
    float OnResetPosition() override;
    void OnResetViewData() override;

private:
    SelectTourCoverFlowListView& list_;
    float lastPosition_ = 0;
};

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit
