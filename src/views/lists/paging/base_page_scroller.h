#pragma once

#include "toolkit/animation/interpolator.h"
#include "views/lists/paging/base_page_holder.h"

namespace Engine {
class ScrollView;
}

namespace Ext::Quelt3D::UI {
class DragSnap;
}

namespace Program::View::Common {

/// A pager over a fixed row of pages. Its tween runs in unscaled time, so also while the game is paused.
class BasePageScroller : public BaseView {
public:
    enum class ScrollDirection { Horizontal, Vertical };

    // Set by the scene.
    bool interactable = true;
    ScrollDirection scrollDirection = ScrollDirection::Horizontal;
    Ref<Engine::ScrollView> scrollRect;
    Ref<BasePageHolder> holder;
    Ref<Ext::Quelt3D::UI::DragSnap> pageDragSnap;  ///< Its item size is the distance from one page to the next.
    bool useUpdateVisible = true;                  ///< Hides the pages that are far from the selected one.
    bool useAnimation = true;
    Ext::Quelt3D::Interpolator tweenProperties;
    float tweenTime = 0.2f;
    float cellOffset = 0.042f;  ///< A page rests this share of its length inside the leading edge.

    // Set by the owner.
    Action onStartDragListener, onDraggingListener, onEndDragListener;
    Delegate<void(int target, int dir)> onBeginToScroll;
    Delegate<void(int reached)> onEndToScroll;  ///< Also for a tween that is cut short.

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    bool UseAnimation() const { return useAnimation; }
    void SetUseAnimation(bool value) { useAnimation = value; }
    float TweenTime() const { return tweenTime; }
    void SetTweenTime(float seconds) { tweenTime = seconds; }
    float CellOffset() const { return cellOffset; }
    void SetCellOffset(float share) { cellOffset = share; }

    bool IsHorizontal() const { return scrollDirection == ScrollDirection::Horizontal; }
    const Ref<Engine::ScrollView>& ScrollRect() const { return scrollRect; }
    const Ref<Ext::Quelt3D::UI::DragSnap>& PageDragSnap() const { return pageDragSnap; }
    Engine::RectTransform& GetContent() const;

    /// The page on which the present drag began; -1 outside a drag.
    int PrevPageIndex() const { return prevPageIndex_; }
    /// The target while a tween is being started; else -1.
    int NextPageIndex() const { return nextPageIndex_; }
    bool IsScrolling() const { return isScrolling_; }

    int PageCount() const { return holder ? holder->PageCount() : 0; }

    /// None outside the pages, and when it is no T.
    template <class T = BasePageElement>
    Ref<T> GetPage(int index) const {
        return holder ? holder->Item(index).As<T>() : nullptr;
    }

    /// Calls `action(index, page)` for each page that is a T, until a call gives true.
    template <class T, class Function>
    void ForLoopAction(Function action) const {
        for (int index = 0; index < PageCount(); ++index) {
            const Ref<T> page = GetPage<T>(index);
            if (page && action(index, *page)) return;
        }
    }

    int SelectedIndex() const { return holder->SelectedIndex(); }
    /// Moves nothing.
    void SetSelectedIndex(int index) { holder->SetSelectedIndex(index); }
    Ref<BasePageElement> SelectedPage() const { return holder->SelectedPage(); }
    bool IsSelected(int index) const { return holder->IsSelected(index); }

    /// The index is clamped to the pages. `dir` is -1 or 1 for a turn of the page, and 0 for none.
    void ToScroll(int index, int dir);
    void BeginScroll(int index, int dir);
    void EndScroll();

    /// Selects the page and goes there, telling no listener. Without animation or time, or on an inactive node, it is
    /// done before this returns and the handle is empty.
    Engine::Task JumpToPageIndex(int index, bool animation, float time, float offset, Action doneCallback);

    int GetIndexByCurrentPosition() const;
    /// The content rests at the negative of this.
    float GetPositionByPageIndex(int index, float offset) const;
    float GetTweeningPosition(float start, float end, float t) const;

    // The content's anchored position: along the scroll direction, and on each axis.
    float ContentPosition() const { return PositionOn(AxisIndex()); }
    void SetContentPosition(float position) { SetPositionOn(AxisIndex(), position); }
    float ContentPositionX() const { return PositionOn(0); }
    void SetContentPositionX(float position) { SetPositionOn(0, position); }
    float ContentPositionY() const { return PositionOn(1); }
    void SetContentPositionY(float position) { SetPositionOn(1, position); }

    float ContentSize() const;
    /// How much longer the content is than the pager.
    float ScrollSize() const;
    /// Makes the content as long as its pages, and puts it at its start.
    void ResetContentSize();

protected:
    void WhenCreated() override;
    void WhenDisabled() override;

    virtual void OnChangedPageOverride(int /*index*/, int /*dir*/) {}

private:
    int AxisIndex() const { return IsHorizontal() ? 0 : 1; }
    float PositionOn(int axis) const;
    void SetPositionOn(int axis, float position);

    void OnStartDrag();
    void OnDragging() { onDraggingListener(); }
    void OnEndDrag(int dir);

    void StopScroll();
    Engine::Routine Tween(float start, float end, float time, Action doneCallback);

    int prevPageIndex_ = -1;
    int nextPageIndex_ = -1;
    int keepToScrollIndex_ = -1;  ///< The target of the tween under way.
    bool isScrolling_ = false;
    Engine::Task scrollAnimate_;
};

}  // namespace Program::View::Common
