#pragma once

#include <vector>

#include "platform/engine/layout/layout.h"
#include "views/popups/titled_popup.h"

/// What keeps a dialog in shape, whichever of its elements an opening shows.
namespace Kit {

/// On the panel: makes the title as wide as its text, and centres it alone or beside the icon.
class TitleLayout : public Engine::LayoutController {
public:
    // Set by the scene.
    Engine::Ref<Program::View::Pop::TitledPopup> popup;
    Engine::Ref<Engine::Graphic> flourish;  ///< Shown only under a title.

    void Arrange(Engine::Axis axis) override;
};

/// On the panel: centres those of the buttons that are shown, side by side.
class AnswersLayout : public Engine::LayoutController {
public:
    // Set by the scene.
    std::vector<Engine::Ref<Engine::RectTransform>> buttons;

    void Arrange(Engine::Axis axis) override;
};

/// On the contents area: takes the height that `body` asks for and `rest` more, as far as the screen allows.
class PanelLayout : public Engine::LayoutController {
public:
    // Set by the scene.
    Engine::Ref<Program::View::Pop::Popup> popup;
    Engine::Ref<Engine::Node> body;
    float rest = 0;

    void Arrange(Engine::Axis axis) override;
};

}  // namespace Kit
