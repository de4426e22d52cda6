/*
 * Covers the life of a popup: loading, opening, the ways to end it, reuse after a release, and its
 * place in the stack. Ask opens the same two-button question each time and Record appends each
 * answer, so a test reads the exact sequence of results. Times matter here: a released popup is
 * kept briefly for reuse and then destroyed, so tests run the stage past that moment to see what
 * survives. References to popups turn false once their popup is destroyed.
 */
#include "views/popups/popup.h"

#include <gmock/gmock.h>

#include "foundation/async/cancellable_signal.h"
#include "scenes/kit/kit.h"
#include "support/scenes/stage.h"
#include "views/overlays/fade.h"
#include "views/overlays/wait.h"
#include "views/popups/notice_popup.h"
#include "views/popups/view_helper.h"

namespace Program::View::Pop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string QUESTION = "NoticePopup2Btn";

class PopupTest : public testing::Test {
protected:
    // Makes new parameters on every call, so a test can change its own without affecting another
    // popup.
    static Shared<NoticePopup::Params> Question() {
        const auto p = MakeShared<NoticePopup::Params>();
        p->message = "Leave?";
        p->btnOkText = "YES";
        p->btnCancelText = "NO";
        return p;
    }

    Popup::OnResultCallback Record() {
        return [this](const Shared<Popup::Result>& result) { answers.push_back(result->isOk); };
    }

    // The default argument is evaluated at each call, so two popups opened this way never share
    // parameters.
    Ref<Popup> Ask(const Shared<NoticePopup::Params>& p = Question()) { return stage.Open(QUESTION, p, Record()); }

    // Declared before the stage, so it is still there for answers that arrive while the stage is
    // destroyed.
    std::vector<bool> answers;
    Testing::Stage stage;
};

TEST_F(PopupTest, EachEndingDeliversItsResultOnce) {
    Ask();
    stage.Tap("BtnOk");
    Ask();
    stage.Tap("BtnCancel");
    Ask()->OnBack();
    Ask()->Abort();
    // Four popups ended but only three answered: Abort reports nothing.
    EXPECT_THAT(answers, ElementsAre(true, false, false));

    int extra = 0;
    stage.Open(QUESTION, Question(), [&](const auto& result) { extra = result->extra.template As<int>(); }).Ok(7);
    EXPECT_EQ(extra, 7);
    EXPECT_EQ(Popup::OpenCount(), 0);
}

TEST_F(PopupTest, IsLoadedAtItsFirstFrameAndAtOnceThereafter) {
    int loads = 0;
    // The callback adds 1 only if the build is done, so the count also proves that loading is
    // reported after the build.
    const Ref<Popup> popup =
        Popup::Open(QUESTION, Question(), Record(), [&](const Ref<Popup>& p) { loads += p->IsBuildDone(); });
    EXPECT_EQ(loads, 0);
    stage.Step();
    EXPECT_EQ(loads, 1);

    // The popup is already built, so it reports at once. Opening it while it is still open ends
    // the first opening with a refusal.
    popup->Open(Question(), Record(), [&](const Ref<Popup>&) { ++loads; });
    EXPECT_EQ(loads, 2);
    EXPECT_THAT(answers, ElementsAre(false)) << "only the first opening has ended";
}

TEST_F(PopupTest, WhatCannotBeLoadedAnswersAtOnce) {
    EXPECT_FALSE(Popup::Open("NoSuchPopup", Question(), Record()));
    // In test mode no popup appears and the answer is yes at once, whereas an unknown name answers
    // no. The mode is static, so it must be switched off again for the tests that follow.
    Popup::SetTestMode(true);
    EXPECT_FALSE(Popup::Open(QUESTION, Question(), Record()));
    Popup::SetTestMode(false);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(PopupTest, BackAfterAVetoedOkIsNoConfirmation) {
    const auto p = Question();
    p->onClickOverrideExternal = [](Popup&, const Ref<Engine::Node>&) { return false; };

    Ask(p);
    stage.Tap("BtnOk");
    EXPECT_THAT(answers, IsEmpty());
    // The click on OK was refused, so going back must answer no and not repeat that click.
    Popup::Focused()->OnBack();

    Ask(p);
    stage.Tap("BtnOk");
    Popup::Focused()->Release();
    EXPECT_THAT(answers, ElementsAre(false, true)) << "an owner's own release keeps the click's answer";
}

TEST_F(PopupTest, BackFollowsItsParameters) {
    const auto p = Question();
    const Ref<Popup> popup = Ask(p);
    int overridden = 0;
    // All three settings are on at once to show their order: the lock wins over the override, and
    // the override over treating back as OK. The popup reads them when back is pressed, so changes
    // to `p` take effect while it is open.
    p->backBtnIsOk = p->backBtnLock = true;
    p->onBackOverrideExternal = [&](Popup&) { ++overridden; };
    popup->OnBack();
    EXPECT_EQ(overridden, 0);

    p->backBtnLock = false;
    popup->OnBack();
    EXPECT_EQ(overridden, 1);
    EXPECT_TRUE(popup->IsOpened());

    p->onBackOverrideExternal = nullptr;
    popup->OnBack();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(PopupTest, IsReusedOnlyForAMoment) {
    const Ref<Popup> first = Ask();
    first->Release();

    const auto p = Question();
    p->message = "Sure?";
    EXPECT_EQ(Popup::Open(QUESTION, p), first);
    EXPECT_EQ(stage.TextOf("Message"), "Sure?");
    // Longer than the 200 ms that suffice below to destroy a released popup, so reopening it must
    // have cancelled its removal.
    stage.Run(300ms);
    // The reference would be false if the popup had been destroyed, and the next line uses it.
    ASSERT_TRUE(first);

    first->Release();
    stage.Run(200ms);
    EXPECT_FALSE(first);
    EXPECT_FALSE(Wait::IsActive());
}

TEST_F(PopupTest, AResultCallbackThatReleasesRecyclesItOnce) {
    const Ref<Popup> popup = stage.Open(QUESTION, Question(), [](const auto& result) { result->pop->Release(); });
    stage.Tap("BtnOk");

    // The callback released the popup while it was already ending. Were it put aside twice, both
    // calls would get the same popup; the second has to get another.
    EXPECT_EQ(Ask(), popup);
    EXPECT_NE(Ask(), popup);
    // Lets any removal still pending take place, which must hit neither of the two open popups.
    stage.Run(300ms);
    EXPECT_EQ(Popup::OpenCount(), 2);
}

TEST_F(PopupTest, AResultCallbackMayReleaseAndReuseIt) {
    const Ref<Popup> popup = stage.Open(QUESTION, Question(), [](const auto& result) {
        result->pop->Release();
        // Opens the same popup again while its former ending is still running. The rest of that
        // ending must not close or destroy it.
        Popup::Open(QUESTION, Question());
    });
    stage.Tap("BtnOk");
    stage.Run(300ms);
    EXPECT_TRUE(popup && popup->IsOpened());
}

TEST_F(PopupTest, SoloPopupsHideEarlierOnesByCountAndOrdersStayDense) {
    const auto solo = Question();
    solo->solo = true;
    // The first popup is now hidden by two solo popups, and the second by one.
    const Ref<Popup> first = Ask(), second = Ask(solo), third = Ask(solo);
    EXPECT_FALSE(first->IsShown() || second->IsShown());

    second->Release();
    // The third still hides it, so a single shown-or-hidden flag would not be enough.
    EXPECT_FALSE(first->IsShown());
    // The orders close up after a release: the third moves from 2 to 1.
    EXPECT_EQ(third->Order(), 1);
    EXPECT_EQ(Popup::Focused(), third);

    third->Release();
    stage.Run(300ms);
    EXPECT_TRUE(stage.CanTap("BtnOk"));
}

TEST_F(PopupTest, TheLatestToOpenLiesOnTopHoweverEarlyItWasLoaded) {
    const Ref<Popup> early = Popup::Load(QUESTION, false);
    Ask();
    // Loaded first but opened last, so the tap below has to reach this one and not the popup from
    // Ask.
    early->Open(Question());
    stage.Step();
    stage.Tap("BtnOk");
    EXPECT_FALSE(early->IsOpened());
}

TEST_F(PopupTest, ACancelledLoadDeliversNothing) {
    const auto signal = MakeShared<Ext::Async::CancellableSignal>();
    std::vector<Ref<Popup>> loaded;
    const auto keep = [&](const Ref<Popup>& popup) { loaded.push_back(popup); };
    Popup::LoadAsync(signal, QUESTION, false, keep);
    // Without a signal this load cannot be cancelled, so it is the one that arrives.
    Popup::LoadAsync(nullptr, QUESTION, false, keep);
    Ext::Async::CancellableSignal::Cancel(signal);
    stage.Step(3);

    ASSERT_EQ(loaded.size(), 1u);
    // Loading alone neither opens the popup nor activates its node.
    EXPECT_FALSE(loaded[0]->IsOpened() || loaded[0]->GetNode().IsActive());
}

TEST_F(PopupTest, AnErrorCanBeAnsweredOverAFadeAndALock) {
    Fade::Out(Engine::Color::Black(), 0);
    Wait::Active(999999, true);
    // The screen is already black and locked, so the tap works only if the popup lies above both.
    Common::ViewHelper::OpenNetworkErrorPopupWithCritical("Down", "503", Record());
    stage.Step();

    EXPECT_EQ(stage.TextOf("BtnOk"), "RESTART");
    stage.Tap("BtnOk");
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(PopupTest, APageMayLeaveTheTopBarInReach) {
    stage.Build([](Engine::Builder page) {
        Kit::IconButton(page.Child("Gold").Top(), "plus");
        Kit::BrassButton(page.Child("Play"));
    });
    Kit::RegisterPopup("Page", [](Engine::Builder root) {
        // The last argument of PopupPage is what this test is about: the top bar of the page below
        // stays in reach, while the rest is covered.
        auto& popup = root.Add<Popup>();
        Kit::AsClose(Kit::PageHeader(Kit::PopupPage(root, popup, true), "Shop").back, popup);
    });

    stage.Open("Page", Question(), Record());
    EXPECT_TRUE(stage.CanTap("Gold"));
    EXPECT_FALSE(stage.CanTap("Play"));
    stage.Tap("Header/Back");
    // The header's back button ends the popup as a refusal.
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(PopupTest, ADestroyedPopupLeavesTheStack) {
    const Ref<Popup> first = Ask();
    // Destroyed without a release, so the stack has to drop it by itself and give the focus back
    // to the first.
    Ask()->GetNode().DestroyNow();
    EXPECT_EQ(Popup::Focused(), first);
}

}  // namespace
}  // namespace Program::View::Pop
