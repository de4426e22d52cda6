#pragma once

#include "views/base/present_view.h"

namespace Program::View::Content {

namespace TourPlay {
class TourMainPage;
namespace TourPlayUnit {
class TourPageViewDatas;
}
}  // namespace TourPlay

/// The root view of the tour's screen.
class TourPlayView : public PresentView {
public:
    enum class State { MainPage };
    enum class Event { Back };

    // Set by the scene.
    Ref<TourPlay::TourMainPage> mainPage;
    Ref<Engine::GroupAlpha> listCanvasGroup;
    Ref<Engine::Button> backButton;
    Ref<Engine::Text> title;

    State GetState() const { return state_; }
    /// Shows the state's page anew.
    void SetState(State state);

    const Ref<TourPlay::TourMainPage>& MainPage() const { return mainPage; }
    void ResetViewDatas(Shared<TourPlay::TourPlayUnit::TourPageViewDatas> viewDatas);
    void SetListCanvasGroup(float alpha);
    void SetTitle(std::string_view packName);

protected:
    void WhenCreated() override;

private:
    State state_ = State::MainPage;
};

}  // namespace Program::View::Content
