/*
 * Imitates a web view by showing a panel for the current address, or Apple's sign-in dialogue when
 * the address is its page. The panel is rebuilt from two pieces of state, the address and whether
 * the view is shown, so Load and Show may come in either order. Choices on the panel come back as
 * page errors, as messages to the game or as the closing of the view.
 */
#include <set>

#include "platform/engine/scene/node.h"
#include "platform/engine/web/address.h"
#include "platform/runtime/utf8.h"
#include "platform/services/apple_sign_in.h"
#include "platform/services/browser.h"
#include "platform/services/next_frame.h"
#include "platform/services/simulated/panel.h"
#include "platform/services/web_view.h"

namespace Engine {
namespace Simulated {
namespace {

constexpr int pageLoaded = 200, pageFailed = 503;

/// Stands for the page with a panel. The panel covers the screen, always has its Cancel button and makes its own
/// entrance, so the frame, the toolbar and the transitions change nothing.
class PagePanel : public WebView {
public:
    void Follow(Ref<RectTransform>) override {}
    void UpdateFrame() override {}
    void SetToolbarShown(bool) override {}
    // Kept in lower case, the form in which Navigate looks schemes up.
    void ReportScheme(const std::string& scheme) override { reportedSchemes_.insert(Utf8::ToLower(scheme)); }

    void Load(const std::string& address) override {
        address_ = address;
        Refresh();
        // The page counts as loaded a frame later, whether or not the view is shown.
        CallNextFrame({this, [this, address] { onPageFinished(pageLoaded, address); }});
    }

    void Show(bool, Edge, float) override {
        shown_ = true;
        Refresh();
    }

    void Hide(bool, Edge, float) override {
        shown_ = false;
        Refresh();
    }

protected:
    // The panel is a node of its own that outlives scenes, so it has to be taken down with the
    // view.
    void WhenDestroyed() override { Hide(false, Edge::None, 0); }

private:
    void Refresh() {
        if (panel_) {
            panel_->SetActive(false);
            std::exchange(panel_, nullptr)->Destroy();
        }
        if (!shown_ || address_.empty()) return;

        if (AppleSignIn::IsPage(address_))
            panel_ = AppleSignIn::Get().ShowPage(address_, {this, &PagePanel::TakeAppleAnswer});
        else
            panel_ = Ask({"SimulatedWebView", "Web view", "A web page", address_, "Open in browser"},
                         {this, &PagePanel::TakeChoice});
    }

    void TakeAppleAnswer(const AppleAnswer& answer) {
        switch (answer.outcome) {
            case AppleAnswer::Outcome::Approved: return Navigate(answer.redirectAddress + "#" + answer.fields);
            case AppleAnswer::Outcome::Cancelled: return TakeChoice(Choice::Cancel);
            case AppleAnswer::Outcome::Failed: return TakeChoice(Choice::Fail);
        }
    }

    void TakeChoice(Choice choice) {
        // The view stays but its panel has gone; the next Load or Show brings one up.
        if (choice == Choice::Fail) return onPageError(pageFailed, "Simulated failure");
        if (choice == Choice::Approve) Browser::Open(address_);

        // With no `shouldClose` the view closes. When it refuses, the panel is built again,
        // because the choice has already removed the old one.
        if (!shouldClose || shouldClose())
            Destroy();
        else
            Refresh();
    }

    void Navigate(const std::string& address) {
        // An address with a reported scheme goes to the game as a message; any other is loaded as
        // the next page.
        if (reportedSchemes_.contains(Address::Scheme(address)))
            onMessage(address);
        else
            Load(address);
    }

    std::set<std::string> reportedSchemes_;
    std::string address_;
    bool shown_ = false;
    Ref<Node> panel_;
};

}  // namespace
}  // namespace Simulated

WebView& WebView::AddTo(Node& node) {
    return node.Add<Simulated::PagePanel>();
}

}  // namespace Engine
