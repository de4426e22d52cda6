#pragma once

#include <string>
#include <string_view>

#include "views/base/base_view.h"

namespace Ext::Quelt3D {
class Box2d;
class ObjectToggleActivator;
}  // namespace Ext::Quelt3D

namespace Ext::Quelt3D::UI {
class UIAnim;
}

namespace Program::View::Content::Ingame::Play::Unit {
class GameTouches;
}

namespace Program::View::Content::Sync {

/// The page on which the player taps in time with a beat, to measure the touch offset.
class SimplePlayView : public BaseView {
public:
    enum class State { Intro, Ready, Play, Done };
    enum class Event { Apply, Advanced };

    // Set by the scene.
    Ref<Engine::ClipPlayer> intro;
    Ref<Ext::Quelt3D::Box2d> touchBox;  ///< Its parent's space is that of the touches' graphics positions.
    Ref<Ingame::Play::Unit::GameTouches> touches;
    Ref<Ext::Quelt3D::UI::UIAnim> beat, success, miss;
    Ref<Engine::Graphic> beatGuide;
    float beatGuideMinAlpha = 0.2f, beatGuideMaxAlpha = 1;
    Ref<Engine::Text> title, descUpperHeader, descHeader, desc;
    Ref<Ext::Quelt3D::ObjectToggleActivator> activator;  ///< By state.
    Ref<Engine::Button> start, apply, advanced;
    Ref<Engine::Text> startButtonText, applyButtonText, advancedButtonText;

    /// Taps count only in `Play`, at most one in a frame.
    State GetState() const { return state_; }
    void SetState(State state);

    void PlayIntro();
    /// Puts the intro, the beat and its guide back at their starts.
    void Rewind();

    /// The position within the beat, 0..1.
    float Beat() const;
    void SetBeat(float position);
    /// Written as a strength, 0..1, and read as the alpha that this gave.
    float BeatGuide() const;
    void SetBeatGuide(float strength);

    void PlaySuccess();
    void PlayMiss();

    const Action& OnTouch() const { return onTouch_; }
    void SetOnTouch(Action action) { onTouch_ = std::move(action); }
    void OnClickTouch() { onTouch_(); }
    const Action& OnStart() const { return onStart_; }
    void SetOnStart(Action action) { onStart_ = std::move(action); }
    void OnClickStart() { onStart_(); }

    const std::string& Title() const;
    void SetTitle(std::string_view text);
    const std::string& DescUpperHeader() const;
    void SetDescUpperHeader(std::string_view text);
    const std::string& DescHeader() const;
    void SetDescHeader(std::string_view text);
    const std::string& Description() const;
    void SetDescription(std::string_view text);
    const std::string& StartButtonText() const;
    void SetStartButtonText(std::string_view text);
    const std::string& ApplyButtonText() const;
    void SetApplyButtonText(std::string_view text);
    const std::string& AdvancedButtonText() const;
    void SetAdvancedButtonText(std::string_view text);

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    bool IsTapped() const;

    State state_ = State::Intro;
    Action onTouch_, onStart_;
};

}  // namespace Program::View::Content::Sync
