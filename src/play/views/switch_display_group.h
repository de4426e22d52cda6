#pragma once

#include <vector>

#include "foundation/time/dynamic_timer.h"
#include "toolkit/components/managed_component.h"
#include "views/base/vocabulary.h"

namespace Ext::Quelt3D::UI {
class ColorAnimation;
}

namespace Program::View::Content::Ingame {

/// Shows groups of elements in turn, fading each into the next. It starts by itself unless it is set up first.
class SwitchDisplayGroup : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    class Group {
    public:
        enum class State { Hide, Appear, Show, Disappear };

        // Set by the scene.
        Ref<Ext::Quelt3D::UI::ColorAnimation> colorAnim;  ///< Its alpha fades the group.
        float showTime = 2;                               ///< Seconds.

        explicit Group(Ref<Ext::Quelt3D::UI::ColorAnimation> fader = {});

        // The timer of the present state.
        void Start() { timer_.Play(); }
        void Stop() { timer_.Stop(); }
        bool Paused() const { return timer_.Paused(); }
        void SetPaused(bool paused) { timer_.SetPause(paused); }
        /// As of the last Advance. A stopped timer gives 0, and one without a length 1.
        float Progress() const { return static_cast<float>(timer_.GetProgress()); }

        /// Each leaves the timer stopped.
        State GetState() const { return state_; }
        void Appear(float delay) { SetState(State::Appear, delay, 0, 1); }
        void Show() { SetState(State::Show, showTime, 1, 1); }
        void Disappear(float delay) { SetState(State::Disappear, delay, 1, 0); }
        void Hide() { SetState(State::Hide, 0, 0, 0); }

        void SetAlpha(float alpha);
        /// Shows the alpha of that point of the present state.
        void Run(float progress) { SetAlpha(Engine::Lerp(startAlpha_, endAlpha_, progress)); }
        /// Follows the timer; false once that has run out.
        bool Advance();

    private:
        void SetState(State state, float seconds, float startAlpha, float endAlpha);

        Ext::DynamicTimer timer_;
        float startAlpha_ = 0, endAlpha_ = 0;
        State state_ = State::Hide;
    };

    // Set by the scene.
    std::vector<Group> group;
    float switchDelay = 0.5f;  ///< The seconds of a fade.

    int Index() const { return index_; }
    void SetIndex(int index) { Setup(index); }
    /// Shows that group alone, until playing starts.
    void Setup(int index);

    bool Play() const { return isPlaying_; }
    void SetPlay(bool play);
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);

protected:
    void EachFrame() override;

private:
    void BeginNextState();

    int prevIndex_ = -1;  ///< The group that is fading out.
    int index_ = 0;
    bool isPlaying_ = false;
    bool paused_ = false;
};

}  // namespace Program::View::Content::Ingame
