#pragma once

#include "toolkit/animation/interpolator.h"
#include "views/lists/base_list_view.h"

namespace Ext::Quelt3D::UI {
class SnapTweener;
}

namespace Program::View::Common {

/// A carousel: once it has slowed down after a drag, the nearest item glides into focus. Its cells are
/// BaseCoverFlowCellViews, and its `paddingCount` should be 0.
class BaseCoverFlowListView : public BaseListView {
public:
    // Set by the scene.
    Ext::Quelt3D::Interpolator interpolator;  ///< How a cell shrinks with its distance from the middle.
    float baseSize = 300;                     ///< A cell's length in the middle.
    float downScale = 0.5f;                   ///< The share of it that a cell loses one length away.
    float lastPaddingExtra = 0;               ///< Taken off the snap place of the last item.
    bool applySize = false;                   ///< Cells change their length.
    bool applyScale = false;                  ///< Cells scale their followers.
    Ref<Ext::Quelt3D::UI::SnapTweener> snapTweener;

    // Set by the owner.
    Delegate<void(int index)> onOutOfFocusListener;       ///< The item is left.
    Delegate<void(int index)> onDetectNextFocusListener;  ///< The item was chosen and is on its way.
    Delegate<void(int index)> onFocusListener;            ///< The item has arrived.

    float LastPaddingExtra() const { return lastPaddingExtra; }
    void SetLastPaddingExtra(float extra) { lastPaddingExtra = extra; }

    /// The item that is in focus or on its way there.
    int SelectedIndex() const { return selectedIndex_; }

    /// The last three flags choose which of the listeners hear of it.
    void ToScroll(int index, bool anim, bool outOfFocus, bool detectFocus, bool onFocused);

    void OnResetViewDataOverride() override;

protected:
    void WhenCreated() override;

    virtual void OnDetectNextFocusOverride(int nextIndex) { onDetectNextFocusListener(nextIndex); }
    virtual void OnJumpCompleteOverride(int index) { onFocusListener(index); }
    virtual void OnOutOfFocusedOverride(int index) { onOutOfFocusListener(index); }

private:
    void OnStartDrag();
    void OnEndDrag();
    void Snap();
    void OnSnap();
    Engine::Routine SnapOnceSlow();

    float SnapPlaceOf(int index);
    void Focus();
    void FocusSilently() { isAnyFocused_ = true; }
    Engine::Routine FocusAfterSpringBack();

    int selectedIndex_ = 0;
    bool isSnapping_ = false;  ///< From a snap or a ToScroll until the next drag: moves are not the player's.
    bool isAnyFocused_ = false;
    Engine::Task exceptJumpTask_;
};

}  // namespace Program::View::Common
