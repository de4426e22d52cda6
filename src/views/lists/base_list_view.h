#pragma once

#include <memory>
#include <optional>

#include "platform/engine/controls/list_scroller.h"
#include "platform/engine/scene/prefab.h"
#include "views/base/base_view.h"

namespace Ext::Quelt3D::UI {
class ResponsiveAreaResizer;
}

namespace Program::View::Common {

/// How a record is brought into view.
struct FocusJump {
    float scrollerOffset = 0.5f;  ///< The place in the viewport, as a fraction from its leading edge.
    float cellOffset = 0.5f;      ///< The point of the cell that is put there, likewise.
    float animTime = 0;           ///< Seconds; 0 or less jumps at once.
    bool useJumpData = true;      ///< Works out first where the list will stop, and whether it has to move at all.
    Action jumpComplete = {};     ///< Not called for a jump that is dropped or stopped.
    Engine::JumpCurve tweenType = Engine::JumpCurve::OutQuart;
    bool forceScroll = false;  ///< Jumps even to where the list already is.
};

/// The base of every scrolling list. A list is four classes: this view, its Controller (list_controller.h), a
/// BaseCellView and that cell's controller. Its owner fills it through the controller:
///
///     list.ToController<PostListView::Controller>()->ResetByViewDataReference(posts);
class BaseListView : public BaseView {
public:
    class Controller;
    template <class Datas, class Data>
    class GenericController;
    template <class Datas, class Data>
    class TemplateController;
    class JumpTask;

    // Set by the scene.
    Ref<Engine::ListScroller> scroller;                           ///< Dynamic padding needs a RolvaneScrollerExt.
    Ref<Ext::Quelt3D::UI::ResponsiveAreaResizer> resizerElement;  ///< Optional. The list reloads after each resize.
    float baseScrollRectSize = 1136;  ///< The viewport length at which dynamic padding adds nothing.
    /// Each side's padding grows by this multiple of half the viewport's extra length. Top and bottom are crossed.
    Engine::Padding dynamicPaddingNormalizedOffset;
    Shared<Engine::Prefab> cellViewPrefab;
    int paddingCount = 2;                          ///< A focus jump aims this many cells ahead of its record.
    float scrollOffset = 0.5f, cellOffset = 0.5f;  ///< The list's own choice of a FocusJump's offsets.
    float tweenTime = 0.2f;                        ///< Of a paged list's jump, in seconds.

    BaseListView();
    ~BaseListView() override;

    const Ref<Engine::ListScroller>& Scroller() const { return scroller; }
    /// None without a scroller.
    Ref<Engine::ScrollView> ScrollRect() const;

    /// Whether the player can move the list.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    // The resizer's; zero without one.
    void BlankValue(float& right, float& left, float& top, float& bottom) const;
    Engine::Vec2 CalibratedPosition() const;

    /// None before the view is created, and when it is no T.
    template <class T>
    Ref<T> ToController() const {
        return dynamic_cast<T*>(controller_.get());
    }

    /// The prototype of the cells, to read sizes and scene fields from; none when it is no T.
    template <class T>
    Ref<T> GetCellViewPrefab() const {
        return cellViewPrefab ? cellViewPrefab->Prototype().Get<T>() : nullptr;
    }

    /// Has the cells in view read their records again.
    void Refresh();

    float Position() const;
    void SetPosition(float position);
    /// How far the list can move.
    float GetScrollSize() const;

    /// Dropped while the list is inactive, disabled or empty.
    void SetFocusAt(int index, FocusJump jump = {});
    void SetFocusAtFirst(FocusJump jump = {}) { SetFocusAt(0, std::move(jump)); }
    void StopJumpScrolling();

    /// Follows every reload.
    virtual void OnResetViewDataOverride() {}

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;

    virtual std::unique_ptr<Controller> OnCreateController() = 0;

    const Ref<Ext::Quelt3D::UI::ResponsiveAreaResizer>& ResizerElement() const { return resizerElement; }

private:
    Controller& RequireController() const;
    void RefreshScrollLayout();

    std::unique_ptr<Controller> controller_;
};

}  // namespace Program::View::Common
