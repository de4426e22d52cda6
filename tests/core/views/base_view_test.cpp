/*
 * Tests the base view's events and orientation handling, the showing and hiding of a present view,
 * and the frame rate meters. Each test builds its views as nodes in a test world, then drives them
 * by raising events, changing the screen size or stepping frames. Handlers and a small recording
 * class gather what happened, so that the order and number of calls can be compared.
 */
#include "views/base/base_view.h"

#include <gmock/gmock.h>

#include "platform/engine/graphics/group_alpha.h"
#include "platform/engine/scene/screen.h"
#include "support/platform/world_test.h"
#include "toolkit/layout/multi_applicable.h"
#include "views/base/present_view.h"
#include "views/timing/fps_checker.h"
#include "views/timing/fps_meter.h"

namespace Program::View {
namespace {

using Engine::Builder;
using testing::ElementsAre;
using Views = Testing::WorldTest;

class Forms : public BaseView::MultiApplicable {
public:
    std::vector<int> applied;

    bool Apply(int index) override {
        applied.push_back(index);
        return true;
    }
};

template <class T>
T& Make() {
    return *Builder::Build("View", nullptr, [](Builder root) { root.Add<T>(); })->template Get<T>();
}

TEST_F(Views, AHandlerMayRebindItsOwnKey) {
    enum class Event { Click, Other };
    auto& view = Make<BaseView>();
    std::string calls;
    // Rebinding replaces the handler while it runs. The name is long enough to live on the heap,
    // so reading it afterwards would touch freed memory if the view had destroyed the running
    // handler.
    view.BindEvent(Event::Click, [&, name = std::string(40, 'a')](int, const Value&) {
        view.BindEvent(Event::Click, [&](int, const Value& row) { calls += row.ToString(); });
        calls += name.front();
    });

    view.DoEvent(Event::Click);
    view.DoEvent(Event::Other);
    view.DoEvent(Event::Click, 7);
    EXPECT_EQ(calls, "a7");
    // Click has the value 0, so the number removes the same binding and nothing is left for the
    // enum.
    EXPECT_TRUE(view.RemoveEvent(0));
    EXPECT_FALSE(view.RemoveEvent(Event::Click));
}

TEST_F(Views, OnlyAChangeOfOrientationReachesThemAndItDoesSoTwice) {
    const auto showFor = [](int width, int height) {
        Engine::Screen::SetSize(width, height);
        // Several updates at one size show that a change is not applied again on later frames.
        for (int frame = 0; frame < 3; ++frame) BaseView::UpdateViews();
    };
    // Landscape is settled before the forms exist, so they do not record it.
    showFor(1280, 720);

    auto& forms = Make<Forms>();
    Make<BaseView>().multiApplicables = {forms};
    showFor(1080, 1920);
    showFor(1440, 2560);
    // A square screen after portrait changes nothing.
    showFor(800, 800);
    showFor(1280, 720);
    EXPECT_THAT(forms.applied, ElementsAre(1, 1, 0, 0));
}

TEST_F(Views, APresentViewRaisesEveryShowButStaysHiddenOnceDiscarded) {
    auto& view = Make<PresentView>();
    view.group = view.GetNode().Add<Engine::GroupAlpha>();
    std::vector<float> alphas;
    for (const auto key : {PresentView::BaseEvent::Show, PresentView::BaseEvent::Hide}) {
        // Reads the alpha inside the handler, which shows that it is set before the event is
        // raised.
        view.BindEvent(key, [&](int, const Value&) { alphas.push_back(view.GroupAlpha()); });
    }

    view.SetShow(false);
    view.SetShow(true);
    view.SetShow(true);
    view.Discard();
    // Raises no event after the discard, so the last alpha stays the 0 of the hiding that Discard
    // caused.
    view.SetShow(true);
    EXPECT_THAT(alphas, ElementsAre(0, 1, 1, 0));
    EXPECT_FALSE(view.IsShown());
}

TEST_F(Views, TheMetersMeasureASteadyRate) {
    Step();
    auto& checker = Make<FPS::FpsChecker>();
    auto& text = Make<FPSMeter>().GetNode().Add<Engine::Text>();
    // At 50 frames a second, 49 steps fall just short of a full second, so there is no reading
    // yet.
    Step(49);
    EXPECT_EQ(checker.CurrentPer1Sec(), 0);

    Step(11);
    for (const float rate : {checker.CurrentPer1Sec(), checker.Ave(), checker.Min(), checker.Max()})
        EXPECT_NEAR(rate, 50, 0.1f);
    EXPECT_EQ(text.GetText(), "50 fps");
    // A summary that cannot be written must not throw.
    EXPECT_NO_THROW(checker.WriteSummary("/no/such/folder/summary.txt"));
}

}  // namespace
}  // namespace Program::View
