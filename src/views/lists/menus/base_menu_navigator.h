#pragma once

#include "toolkit/animation/interpolator.h"
#include "views/base/base_view.h"
#include "views/lists/menus/base_menu_holder.h"

namespace Program::View::Common {

/// A row of tabs in which the selected one can grow while the last one shrinks, in unscaled time. A click selects
/// nothing by itself: the listener decides.
class BaseMenuNavigator : public BaseView {
public:
    enum class Direction { Horizontal, Vertical };

    // Set by the scene.
    Direction direction = Direction::Horizontal;
    Ref<BaseMenuHolder> holder;
    bool useAnimation = true;
    Ext::Quelt3D::Interpolator tweenProperties;
    float tweenTime = 0.2f;
    float baseSize = 106;    ///< The length of a tab that is not selected.
    float maxSizeRatio = 2;  ///< How many times longer the selected one is.

    // Set by the owner.
    Delegate<void(int index, int dir)> onClickMenuListener;  ///< `dir` is -1, 0 or 1 from the selected tab.

    bool IsHorizontal() const { return direction == Direction::Horizontal; }
    bool UseAnimation() const { return useAnimation; }
    void SetUseAnimation(bool value) { useAnimation = value; }
    float TweenTime() const { return tweenTime; }
    void SetTweenTime(float seconds) { tweenTime = seconds; }
    float BaseSize() const { return baseSize; }
    void SetBaseSize(float size) { baseSize = size; }
    float MaxSizeRatio() const { return maxSizeRatio; }
    void SetMaxSizeRatio(float ratio) { maxSizeRatio = ratio; }
    float MaxSize() const { return baseSize * maxSizeRatio; }

    /// Takes the base size from the tabs as they are, of which the first may be the grown one.
    void ResetBaseSize();

    int MenuCount() const { return holder ? holder->MenuCount() : 0; }

    /// None outside the tabs, and when it is no T.
    template <class T = BaseContentsElement>
    Ref<T> GetMenu(int index) const {
        return holder ? holder->Item(index).As<T>() : nullptr;
    }

    /// Calls `action(index, tab)` for each tab that is a T.
    template <class T, class Function>
    void ForLoopAction(Function action) const {
        for (int index = 0; index < MenuCount(); ++index) {
            if (const Ref<T> tab = GetMenu<T>(index)) action(index, *tab);
        }
    }

    int SelectedIndex() const { return holder->SelectedIndex(); }
    /// Moves nothing.
    void SetSelectedIndex(int index) { holder->SetSelectedIndex(index); }
    Ref<BaseContentsElement> SelectedMenu() const { return holder->SelectedMenu(); }
    bool IsSelected(int index) const { return holder->IsSelected(index); }

    void UpdateAlignment();

    /// The index is clamped to the tabs. Of the two tabs, the later grows for a `dir` above 0, and else the earlier.
    void ToTween(int index, int dir);
    /// The same without the hooks. Without animation or time, or on an inactive node, it is done before this returns
    /// and the handle is empty.
    Engine::Task JumpToMenuIndex(int index, int dir, bool animation, float time, Action doneCallback);

    bool IsTweening() const { return isTweening_; }
    float TweenProgress() const { return tweenProgress_; }
    float GetTweeningValue(float start, float end, float t) const;

    // A rectangle's length along the row.
    float GetSize(const Engine::RectTransform& target) const;
    void SetSize(Engine::RectTransform& target, float value) const;

protected:
    void WhenCreated() override;

    virtual void OnChangedMenuOverride(int /*index*/, int /*dir*/) {}
    virtual void BeginTween(int index, int dir);
    virtual void EndTween() { isTweening_ = false; }
    /// ToTween was asked for the tab that is selected.
    virtual void GoBackTween() {}

private:
    struct Exchange {
        Ref<Engine::RectTransform> growing, shrinking;
    };

    void OnClickMenu(int nextIndex);
    void StopTween();
    void Pose(const Exchange& tabs, float progress);
    void Finish(const Exchange& tabs, const Action& doneCallback);
    Engine::Routine Tween(Exchange tabs, float time, Action doneCallback);

    Engine::Task scrollAnimate_;
    bool isTweening_ = false;
    float tweenProgress_ = 0;
};

}  // namespace Program::View::Common
