#pragma once

#include <string>

#include "platform/engine/scene/component.h"
#include "platform/runtime/delegate.h"

namespace Engine {

/// A web page inside the game. Its events come in later frames. The stand-in draws no pages: it shows Apple's page as
/// "SimulatedApple" and any other as "SimulatedWebView".
class WebView : public Component {
public:
    enum class Edge { None, Top, Left, Bottom, Right };

    Listeners<int, const std::string&> onPageFinished;  ///< The HTTP status and the address.
    Listeners<int, const std::string&> onPageError;     ///< A code and a message.
    Listeners<const std::string&> onMessage;            ///< The address of a navigation to a reported scheme.
    /// The player wants to close the view, which destroys itself unless this answers false.
    Delegate<bool()> shouldClose;

    /// Adds the platform's web view to a node.
    static WebView& AddTo(Node& node);

    /// The rectangle that the view covers, from the next UpdateFrame on.
    virtual void Follow(Ref<RectTransform> rectangle) = 0;
    virtual void UpdateFrame() = 0;
    /// The toolbar holds the button that closes the view.
    virtual void SetToolbarShown(bool shown) = 0;
    /// Navigations to addresses of this scheme go to onMessage instead of being loaded.
    virtual void ReportScheme(const std::string& scheme) = 0;

    virtual void Load(const std::string& address) = 0;
    virtual void Show(bool fade, Edge edge, float seconds) = 0;
    virtual void Hide(bool fade, Edge edge, float seconds) = 0;
};

}  // namespace Engine
