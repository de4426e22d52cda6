#pragma once

#include <string_view>

#include "platform/engine/graphics/canvas.h"
#include "scenes/kit/buttons.h"

namespace Program::View {
class PresentView;
}

namespace Kit {

/// The sorting orders of the main camera's canvases. The foremost canvas, and then the foremost popups, lie over all.
struct Layer {
    static constexpr int BACKGROUND = -100;
    static constexpr int SCREEN = 0;
    static constexpr int FOREGROUND = 100;  ///< The top bar.
    static constexpr int LOADING = 150;
    static constexpr int POPUPS = 200;
};

/// Makes `root`, which carries `view`, the canvas of a present's scene, and gives its safe area to build on. What
/// should reach the screen's edges goes on `root` itself.
///
///     Builder root = scene.Root("Lobby");
///     Builder page = Kit::ScreenRoot(root, root.Add<LobbyView>());
Builder ScreenRoot(Builder root, Program::View::PresentView& view);

/// A child "SafeArea" of a node that covers the screen: at least 1136 x 640 where there is no notch, and larger in one
/// direction on a screen of another shape.
Builder SafeArea(Builder parent);

/// Bars of ink over all that lies outside the centred design area, for a screen that cannot use more.
void Bezels(Builder parent);

struct HeaderParts {
    Builder node;  ///< Put tabs at its right.
    ButtonParts back;
    Ref<Engine::Text> title;
};

/// The child "Header" with its "Back" chevron and its "Title", HEADER_HEIGHT high, `top` below the page's top.
HeaderParts PageHeader(Builder page, std::string_view title = {}, float top = TOP_BAR_HEIGHT);

}  // namespace Kit
