#pragma once

#include <optional>
#include <string>

#include "platform/services/web_view.h"

/// Keeps the game's one web view, which its opener then configures and drives.
namespace Web::WebViewHelper {

using OptionalName = std::optional<std::string>;

/// Closes any open web view and makes one that covers the container. Null without a container.
Engine::Ref<Engine::WebView> Open(OptionalName taskName);
void Close();
/// Closes only what was opened under that name.
void CloseWithTaskName(const OptionalName& taskName);

Engine::Ref<Engine::RectTransform> Container();
void SetContainer(Engine::Ref<Engine::RectTransform> container);
Engine::Ref<Engine::WebView> Handle();
const OptionalName& TaskName();

}  // namespace Web::WebViewHelper

/// Marks the area that web views cover. A later container replaces an earlier one.
class WebViewContainer : public Engine::Component {
protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
};
