#pragma once

#include "views/base/present_view.h"

namespace Program::View::Content {

namespace LeaguePlay {
class LeagueSelectPage;
}

/// The root view of the league's screen.
class LeaguePlayView : public PresentView {
public:
    enum class State { SelectPage };
    enum class Event { Back };

    // Set by the scene.
    Ref<Engine::Button> back;
    Ref<LeaguePlay::LeagueSelectPage> selectPage;
    Ref<Engine::RectTransform> musicSoftMask;  ///< Where the cards' music lists fade out.

    State GetState() const { return state_; }
    /// Shows the state's page anew.
    void SetState(State state);
    const Ref<LeaguePlay::LeagueSelectPage>& SelectPage() const { return selectPage; }

protected:
    void WhenCreated() override;

private:
    State state_ = State::SelectPage;
};

}  // namespace Program::View::Content
