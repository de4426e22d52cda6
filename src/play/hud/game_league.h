#pragma once

#include <cstdint>

#include "play/hud/hud_panel.h"

namespace Ext::Quelt3D::UI {
class NumberBox;
}

namespace Program::View::Content::Ingame::Play::Unit {

/// Compares the player's score, on the lower line, with that of the rank above.
class GameLeague : public HudPanel {
public:
    // Set by the scene.
    Ref<Engine::Text> upLabel, downLabel;
    Ref<Ext::Quelt3D::UI::NumberBox> upRank, upNumber, downNumber;

    const std::string& UpLabel() const;
    void SetUpLabel(std::string_view text);
    const std::string& DownLabel() const;
    void SetDownLabel(std::string_view text);

    uint32_t UpRank() const;
    void SetUpRank(uint32_t rank);
    uint32_t UpNumber() const;
    void SetUpNumber(uint32_t score);
    uint32_t DownNumber() const;
    void SetDownNumber(uint32_t score);
};

}  // namespace Program::View::Content::Ingame::Play::Unit
