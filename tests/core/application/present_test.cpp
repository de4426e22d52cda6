/*
 * Moves between two recording presents and checks the order of closing, loading, opening and
 * callbacks. A request closes the current present, loads the next scene and waits there until the
 * new present agrees to open; its callback runs after that. All presents write to one shared
 * script, which also tells them whether they may open and what to do when they do. Further tests
 * cover fades, tasks, errors, the back key, suspension and hiding.
 */
#include <gmock/gmock.h>

#include "core/present/contents_present.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/scene/world.h"
#include "support/core/application_test.h"
#include "views/base/present_view.h"
#include "views/overlays/wait.h"

using namespace Engine;
using namespace Program::Core;
using Program::View::PresentView;
using testing::ElementsAre;

namespace {

/// What the presents did, and what the test wants of them.
struct Script {
    std::vector<std::string> steps;
    bool mayOpen = true;
    Action onOpen;
} script;

class Recording : public ContentsPresent<PresentView> {
protected:
    // Takes the name from the object's real type, so one base class can record for both presents.
    void Note(const std::string& step) { script.steps.push_back(ClassName(typeid(*this)) + ' ' + step); }

    bool DoOpen() override { return script.mayOpen; }
    void OnBack() override { Note("back"); }
    void OnAppSuspend() override { Note("suspend"); }
    void OnAppResume() override { Note("resume"); }

    void OnOpen(const Value& openArg) override {
        ContentsPresent::OnOpen(openArg);
        Note("open" + openArg.ToString());
        // The action is taken out before it runs, so a present that opens because of it does not
        // run it again.
        std::exchange(script.onOpen, nullptr)();
    }

    void OnClose(PresentType next) override {
        // Noted before the base class closes, so the step stands ahead of anything that closing
        // sets off.
        Note("to " + next.ToString());
        ContentsPresent::OnClose(next);
    }
};

class Hall : public Recording {};
class Stage : public Recording {};

const PresentType HALL = PresentType::Of<Hall>();
const PresentType STAGE = PresentType::Of<Stage>();

class Presents : public Testing::ApplicationTest {
protected:
    Presents() {
        // The script is shared by all tests, so it is reset first; the steps of opening the first
        // present are dropped below.
        script = {};
        AddSceneFor(HALL);
        AddSceneFor(STAGE);
        Start(HALL);
        script.steps.clear();
    }

    static Recording& Current() { return *Present::CurrentPresent().As<Recording>(); }

    static Action Noting(std::string step) {
        return [step] { script.steps.push_back(step); };
    }
};

TEST_F(Presents, EachLoadRuleWaitsUntilThePresentIsReady) {
    for (const auto& rule : {Present::LoadRuleData::Direct, Present::LoadRuleData::FlushGarbage}) {
        script = {.mayOpen = false};
        // Goes back and forth, so that the second rule starts from the present that the first one
        // opened.
        const PresentType next = Present::CurrentPresentType() == HALL ? STAGE : HALL;
        const auto signal = Present::CreateGenericSignal();

        Present::SetOpenListener(Noting("listener"));
        Present::OpenNextPresent(next, rule, 7, Noting("callback"));
        game.Step(5);
        EXPECT_TRUE(Present::IsLoading() && Present::IsChanging());
        EXPECT_TRUE(Ext::Async::CancellableSignal::IsCancelled(signal));
        // With this rule the change passes through a scene in between, which is still loaded while
        // the next present holds back.
        EXPECT_EQ(Scenes::IsLoaded("Next"), rule.rule == Present::LoadRule::FlushGarbage);

        script.mayOpen = true;
        WaitForPresent(next);
        EXPECT_FALSE(Present::IsChanging());
        EXPECT_THAT(script.steps, ElementsAre(Present::PrevPresentName() + " to " + next.Name(), next.Name() + " open7",
                                              "callback", "listener"));
    }
}

TEST_F(Presents, AFadeOutLocksTheScreenAndHandsOverWhenAllowed) {
    Action proceed;
    Current().SetStateGotoNextPresentWithFO(STAGE, 1, {}, [&](Action next) { proceed = next; });

    // Thirty steps are half of the one-second fade, so the view is at half its strength and the
    // wait overlay locks the screen.
    game.Step(30);
    EXPECT_NEAR(Current().View()->GroupAlpha(), 0.5f, 0.02f);
    EXPECT_TRUE(Program::View::Wait::IsActive());

    game.Step(40);
    EXPECT_FALSE(Program::View::Wait::IsActive());
    // The fade is over, but the change has not begun: it starts when the stored action is called.
    EXPECT_FALSE(Scenes::IsLoaded("Stage"));

    proceed();
    WaitForPresent(STAGE);
    EXPECT_TRUE(Scenes::RootsOf("Hall").empty());
}

TEST_F(Presents, APresentCanFadeIntoAnotherOfItsOwnClass) {
    const Ref<PresentView> oldView = Current().View();
    Current().SetStateGotoNextPresentWithFO(HALL, 0);
    game.Step(5);

    // The old view must be gone and just one root remain, even though both presents use the same
    // scene name.
    EXPECT_FALSE(oldView);
    EXPECT_TRUE(Current().IsStarted());
    EXPECT_EQ(Scenes::RootsOf("Hall").size(), 1u);
}

TEST_F(Presents, OneRequestWaitsForTheLoadAndAnotherIsDropped) {
    Present::OpenNextPresent(STAGE);
    Present::OpenNextPresent(HALL, {}, 1);
    // One request can wait while a change is running. This third one finds that place taken, so it
    // is logged and its argument 2 never arrives.
    Present::OpenNextPresent(HALL, {}, 2);
    game.Step(5);

    EXPECT_THAT(script.steps, ElementsAre("Hall to Stage", "Stage open", "Stage to Hall", "Hall open1"));
    EXPECT_EQ(game.Log().Take("PRESENT:NEXT_DUPLICATED_EXCEPTION#1:Hall, RULE:Direct, ARG:2"), 1);
}

TEST_F(Presents, ARequestFromOnOpenKeepsItsOwnCallback) {
    // Stage is closed again by a request from inside its own OnOpen. Its callback runs after
    // OnOpen returns, which is why "first" follows "Stage to Hall", and the new request must not
    // overwrite it.
    script.onOpen = [] { Present::OpenNextPresent(HALL, {}, {}, Noting("second")); };
    Present::OpenNextPresent(STAGE, {}, {}, Noting("first"));

    game.Step();
    EXPECT_TRUE(Present::IsChanging());
    game.Step();
    EXPECT_THAT(script.steps,
                ElementsAre("Hall to Stage", "Stage open", "Stage to Hall", "first", "Hall open", "second"));
}

TEST_F(Presents, APresentMayCloseItselfFromItsOwnTask) {
    Recording& hall = Current();
    hall.SetState(3);
    hall.AddStateCloseEvent(Noting("state closed"));
    hall.AddTask(Noting("task"));
    hall.AddStateTask([&] {
        Present::OpenNextPresent(STAGE);
        // The state is left during the call, not a frame later, and the present is still alive to
        // be asked. The ordinary task does not run any more, so its step is missing below.
        EXPECT_EQ(hall.GetState(), -1);
    });

    WaitForPresent(STAGE);
    EXPECT_THAT(script.steps, ElementsAre("state closed", "Hall to Stage", "Stage open"));
}

TEST_F(Presents, FailuresAreLoggedAndStopNothingElse) {
    Current().AddStateTask([] { throw Error("broken"); });
    Current().AddTask(Noting("task"));
    game.Step();
    EXPECT_EQ(game.Log().Take("PRESENT:STATETASK_EXCEPT:Hall, EXCEPT:broken"), 1);
    EXPECT_THAT(script.steps, ElementsAre("task"));

    // Replaces the scene with one that has no view, so opening it must fail with a logged error
    // and still allow the change back to Hall.
    Scenes::Register("Stage", [](SceneBuilder& scene) { scene.Root("Stage"); });
    Present::OpenNextPresent(STAGE);
    game.Step(3);
    EXPECT_EQ(game.Log().Take("PRESENT:ERROR:VIEW_COMPONENT_NOT_FOUND:Stage"), 1);

    Present::OpenNextPresent(HALL);
    WaitForPresent(HALL);
}

TEST_F(Presents, TheBackKeyPassesTheSwitchAndTheWaitOverlay) {
    Present::SetBackPostProcess(Noting("post"));
    game.Back();
    EXPECT_TRUE(script.steps.empty());

    Present::SetIsEnableBackButton(true);
    // The overlay lasts half a second and swallows the back key meanwhile; the 40 steps below
    // outlast it.
    Program::View::Wait::Active(0.5f, true);
    game.Back();
    EXPECT_TRUE(script.steps.empty());

    game.Step(40);
    game.Back();
    EXPECT_THAT(script.steps, ElementsAre("Hall back", "post"));
}

TEST_F(Presents, ASuspendedPresentRestsAndHearsOfTheResumeBeforeItsNextUpdate) {
    Current().AddTask(Noting("task"));
    World::SetPaused(true);
    Present::AppSuspend();
    // An update during the suspension runs no task. The resume is held until the next step, where
    // it comes ahead of the task.
    Present::UpdatePresent();
    World::SetPaused(false);
    EXPECT_THAT(script.steps, ElementsAre("Hall suspend"));

    game.Step();
    EXPECT_THAT(script.steps, ElementsAre("Hall suspend", "Hall resume", "task"));
}

TEST_F(Presents, HidingIsCountedAndCarriesOverToTheNextPresent) {
    Present::Hide();
    Present::Hide();
    Present::Show();
    // Two hides less one show leave one, so the next present starts out invisible.
    Present::OpenNextPresent(STAGE);
    WaitForPresent(STAGE);
    EXPECT_EQ(Current().View()->GroupAlpha(), 0);

    Present::Show();
    // One show more than needed must not push the count below zero, or the single Hide that
    // follows would have no effect.
    Present::Show();
    EXPECT_EQ(Current().View()->GroupAlpha(), 1);
    Present::Hide();
    EXPECT_EQ(Current().View()->GroupAlpha(), 0);
}

}  // namespace
