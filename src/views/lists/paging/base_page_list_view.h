#pragma once

#include "views/lists/base_list_view.h"

namespace Ext::Quelt3D::UI {
class DragSnap;
}

namespace Program::View::Common {

/// A list whose cells are pages, and which always comes to rest on one.
class BasePageListView : public BaseListView {
public:
    // Set by the scene.
    Ref<Ext::Quelt3D::UI::DragSnap> pageDragSnap;  ///< Its item size is the distance from one page to the next.

    // Set by the owner.
    Delegate<void(int target)> onBeginToScroll;
    Delegate<void(int reached)> onEndToScroll;  ///< Also for a jump that the next one cuts short.

    const Ref<Ext::Quelt3D::UI::DragSnap>& PageDragSnap() const { return pageDragSnap; }
    /// The page on which the present drag began; -1 outside a drag.
    int PrevPageIndex() const { return prevPageIndex_; }
    /// The target while a jump is being started; else -1.
    int NextPageIndex() const { return nextPageIndex_; }
    bool IsScrolling() const { return isScrolling_; }

    int SelectedIndex() const { return selectedIndex_; }
    /// Moves nothing, but the next reload goes there.
    void SetSelectedIndex(int index) { selectedIndex_ = index; }

    /// The index is clamped to the pages.
    void ToScroll(int index, bool animate);

    // Each turns one page, unless the list is moving.
    void OnClickPrev() { TurnBy(-1); }
    void OnClickNext() { TurnBy(1); }

    void BeginScroll(int index);
    void EndScroll();

    void OnResetViewDataOverride() override;

protected:
    void WhenCreated() override;
    void WhenPaused(bool paused) override;

    /// A jump to another page than the selected one begins.
    virtual void OnChangedPageOverride(int /*index*/) {}

private:
    enum class Report { Nothing, BeginAndEnd };

    int NearestPageIndex() const;
    void OnStartDrag();
    void OnEndDrag(int dir);
    void TurnBy(int pages);

    void StopScroll();
    void StandOnSelectedPage();
    void Jump(int index, bool animate, Report report);

    int prevPageIndex_ = -1;
    int nextPageIndex_ = -1;
    int selectedIndex_ = 0;
    float baseThresholdDistance_ = 100;
    int keepToScrollIndex_ = -1;  ///< The target of the jump under way.
    bool isScrolling_ = false;
    Engine::Task scrollAnimate_;
};

}  // namespace Program::View::Common
