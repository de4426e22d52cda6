/*
 * Opens the real popup templates with typical and extreme texts and checks that they stay on the
 * screen and show what their parameters say. Dialog fills the fields that all the kinds share, and
 * the tests add the rest. A popup keeps reading the parameter object it was opened with, so
 * several tests change that object and then refresh or open again. The screenshots are taken
 * before the tap that closes the popup.
 */
#include <gtest/gtest.h>

#include "platform/engine/controls/input_field.h"
#include "scenes/kit/kit.h"
#include "support/scenes/stage.h"
#include "views/popups/input_popup.h"
#include "views/popups/priced_popup.h"
#include "views/widgets/icon_label.h"

namespace Program::View::Pop {
namespace {

template <class Kind>
Shared<typename Kind::Params> Dialog(std::string title, std::vector<std::string> lines, std::string ok,
                                     std::string cancel = {}) {
    // An empty cancel text, the default, leaves the cancel button hidden even in a template that
    // has one.
    const auto p = MakeShared<typename Kind::Params>();
    p->title = std::move(title);
    p->messageList = std::move(lines);
    p->btnOkText = std::move(ok);
    p->btnCancelText = std::move(cancel);
    p->blind = true;
    return p;
}

bool IsOnScreen(Engine::Node& node) {
    // Both rectangles are parallel to the axes, so two opposite corners inside the view mean that
    // the whole node is inside.
    const Engine::Rect bounds = node.GetRectTransform().WorldBounds();
    const Engine::Rect view = Engine::Camera::View();
    return view.Contains(bounds.Min()) && view.Contains(bounds.Max());
}

TEST(PopupTemplates, EveryNoticeStaysOnTheScreenAndCanBeAnswered) {
    Testing::Stage stage;
    const std::string terms =
        "Velmarto is free to play, and in-app purchases can speed up your progress. Choose OK to accept our Terms of "
        "Service and Privacy Policy.";
    std::string flood;
    // Forty copies make a message far longer than a screen can hold. The popup has to limit its
    // own height for OK to stay in reach.
    for (int i = 0; i < 40; ++i) flood += terms;

    const std::pair<std::string, Shared<NoticePopup::Params>> notices[] = {
        {"SystemPopup1Btn",
         Dialog<NoticePopup>("An update that has a very long title is ready", {"New music."}, "RESTART")},
        {"SystemPopup2Btn", Dialog<NoticePopup>("Leave Velmarto?", {}, "QUIT", "STAY")},
        {"NetworkPopup1Btn", Dialog<NoticePopup>("Network error", {"The server is resting.", "HTTP 503"}, "RESTART")},
        {"NetworkPopup2Btn",
         Dialog<NoticePopup>("Network error", {"The server could not be reached.\nTry again.", "-10001"}, "RETRY",
                             "RESTART")},
        {"NoticePopup1Btn", Dialog<NoticePopup>("", {"You do not have enough gold."}, "SHOP")},
        {"NoticePopup2Btn", Dialog<NoticePopup>("Locked", {"Clear the stage before it."}, "OK")},
        {"DebugPopup1Btn", Dialog<NoticePopup>("Fatal", {"Something went wrong", flood, "Last"}, "EXIT")},
        {"TermsPopup2Btn", Dialog<NoticePopup>("Before you play", {terms}, "OK", "TERMS OF SERVICE")},
    };
    // Index 5 is the "Locked" notice, so these lines depend on the order of the list above. Its
    // picture is also shown at a size other than its native one.
    notices[5].second->iconVisible = true;
    notices[5].second->messageTexture = Kit::LoadPicture("tutorial/touch")->GetTexture();
    notices[5].second->messageTextureNativeSize = false;

    for (const auto& [name, params] : notices) {
        SCOPED_TRACE(name);
        stage.Open(name, params);
        stage.Shoot("popup-" + name);
        EXPECT_TRUE(IsOnScreen(stage.NodeAt("Contents")));
        stage.Tap("BtnOk");
        // Each popup must be closed before the next one opens, or the lookups by node name could
        // find the wrong one.
        EXPECT_EQ(Popup::OpenCount(), 0);
    }
}

TEST(PopupTemplates, MessageLinesFillTheLabelsThatThereAre) {
    Testing::Stage stage;
    const auto p = Dialog<NoticePopup>("Title", {"", "second", "dropped"}, "OK");
    auto& popup = stage.Open<NoticePopup>("NetworkPopup2Btn", p);
    // The empty first line hides its own label, and the second line does not move up into it. The
    // third has no label and is dropped.
    EXPECT_FALSE(stage.IsShown("Line0") || popup.BtnCancelVisible());
    EXPECT_EQ(stage.TextOf("Line1"), "second");

    // The popup shares `p`, so clearing the list here is enough for Refresh to hide the messages.
    p->messageList.clear();
    popup.Refresh();
    EXPECT_FALSE(popup.MessageVisibles());
}

TEST(PopupTemplates, APriceIsShownInTheGamesCurrencyOrTheStores) {
    Testing::Stage stage;
    const auto p = Dialog<PricedPopup>("Purchase", {"Would you like to buy\n10 Tickets?"}, "BUY", "CANCEL");
    p->price = 12000;
    p->iconType = 1;
    auto& popup = stage.Open<PricedPopup>("PricedPopup2Btn", p);
    stage.Shoot("popup-priced");
    // A price in the game's currency is formatted with separators and shown in the OK button.
    EXPECT_EQ(stage.TextOf("BtnOk/Price"), "12,000");
    EXPECT_EQ(popup.PriceLabel()->Icon(), 1);
    EXPECT_FALSE(stage.IsShown("StorePrice"));
    popup.Release();

    // The number 12000 is still set, but with this type it must not appear. The store's text is
    // shown exactly as it was given.
    p->type = PricedPopup::Type::Iap;
    p->currency = "$";
    p->priceStr = "4.99";
    stage.Open("PricedPopup2Btn", p);
    stage.Shoot("popup-priced-store");
    EXPECT_EQ(stage.TextOf("StorePrice/Amount"), "4.99");
    EXPECT_FALSE(stage.IsShown("BtnOk/Price"));
}

TEST(PopupTemplates, APriceHiddenBeforeTheBuildStaysHidden) {
    Testing::Stage stage;
    const auto p =
        Dialog<PricedPopup>("Become a pianist", {"You will perform as", "Clara", "Is that right?"}, "OK", "BACK");
    // Open returns before the popup is built, which happens in its first frame. Hiding the price
    // now checks that the build does not turn it back on.
    Popup::Open("Content/NameSurePopup", p).As<PricedPopup>()->PriceLabel()->SetVisible(false);
    stage.Shoot("popup-name-sure");
    EXPECT_FALSE(stage.IsShown("BtnOk/Price"));
    // Without a price beside it, the label sits in the middle of the button.
    EXPECT_EQ(stage.NodeAt("BtnOk/Label").GetRectTransform().AnchoredPosition().x, 0);
}

TEST(PopupTemplates, AnInputGuardsItsOkButtonAndForgetsItsOwnerWhenClosed) {
    Testing::Stage stage;
    std::vector<std::string> typed;
    const auto p = Dialog<InputPopup>("Change name", {"What would you like to be called?"}, "CHANGE", "BACK");
    p->isAutoDisableIfEmpty = true;
    p->defaultInputValues = {{"", "2~12 Characters"}};
    p->updateCallback = {[&](InputPopup&, const std::string& text) { typed.push_back(text); }};
    // One character is not enough: "C" is refused and "Cl" is accepted.
    p->tryConfirmCallback = [](InputPopup& popup) { return popup.InputValue().size() > 1; };
    p->extraLabelValues = {{"A name has 2 to 12 characters."}};

    auto& popup = stage.Open<InputPopup>("Content/NameChangePopup", p);
    popup.GetNode().Find("ContentsBase/SafeArea/Contents/BtnOk/Price")->Get<Common::IconLabel>()->SetText("50");
    stage.Shoot("popup-name-change");
    EXPECT_FALSE(popup.BtnOkEnable());

    stage.Tap("Input");
    stage.Type("C");
    // Raises the contents by 162 units, where they must still fit on the screen.
    popup.ContentsBaseTransform()->SetAnchoredPosition({0, 162});
    stage.Shoot("popup-name-typing");
    EXPECT_TRUE(IsOnScreen(stage.NodeAt("Contents")));
    stage.Tap("BtnOk");
    // The button is enabled now that there is text, but the confirm callback returned false, so
    // the popup stays open.
    EXPECT_TRUE(popup.IsOpened());

    popup.SetInputValue("Cl");
    stage.Tap("BtnOk");
    EXPECT_FALSE(popup.IsOpened());
    // Closing empties the input.
    EXPECT_EQ(popup.InputValue(), "");

    stage.Open("Content/NameChangePopup", p);
    // The popup was just closed and is opened again, so `popup` still refers to the one on the
    // screen.
    popup.SetInputValue("R");
    // Typed and assigned texts are both reported. The emptying on close and the reset on opening
    // are not, or there would be empty strings in the list.
    EXPECT_EQ(typed, (std::vector<std::string>{"C", "Cl", "R"}));
}

}  // namespace
}  // namespace Program::View::Pop
