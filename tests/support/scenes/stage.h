#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/builder.h"
#include "support/platform/driver.h"
#include "views/base/present_view.h"
#include "views/popups/popup.h"

namespace Testing {

/// Every scene and popup of the game over the real system canvases, without the application: to fill a view by hand,
/// touch it and look at it.
///
///     Stage stage;  // or Stage stage(2400, 1080)
///     stage.Load<LobbyView>("Lobby").SetNickname("Clara");
///     stage.Open<ShopPopup>("Content/ShopPopup", params);
///     stage.Shoot("shop");  // build/screens/shop.png
class Stage : public Driver {
public:
    using Popup = Program::View::Pop::Popup;

    /// The basic background is showing.
    explicit Stage(int screenWidth = 1280, int screenHeight = 720);
    ~Stage();

    /// Loads a registered scene in place of the last, and gives its first T, shown and started.
    template <class T = Program::View::PresentView>
    T& Load(const std::string& scene) {
        return *LoadScene(scene).GetInChildren<T>();
    }

    /// Builds a throwaway screen: the recipe is given its safe area, which is also returned.
    Engine::Node& Build(const Engine::Recipe& recipe);

    /// Opens a registered popup and runs the frame that builds it.
    template <class T = Popup>
    T& Open(const std::string& name, Engine::Shared<Popup::Params> params, Popup::OnResultCallback onResult = {}) {
        const Engine::Ref<T> popup = Popup::Open(name, std::move(params), std::move(onResult)).template As<T>();
        Step();
        return *popup;
    }

    /// Lets what is easing in arrive, then writes build/screens/NAME.png.
    void Shoot(std::string_view name, Duration settle = 700ms);

private:
    Engine::Node& LoadScene(const std::string& scene);
};

}  // namespace Testing
