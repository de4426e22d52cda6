#pragma once

#include <cstdint>

#include "play/hud/hud_panel.h"

namespace Ext::Quelt3D {
class IndexableComponent;
}

namespace Ext::Quelt3D::UI {
class CullGraph;
class NumberBox;
class UIAnim;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::Ingame::Play::Unit {

/// The mission of a tour stage: its target, and how far the play has come.
class GameMission : public HudPanel {
public:
    enum class Layout { Number, Percent };

    // Set by the scene.
    Ref<Engine::Text> targetLabel, currentLabel;
    Ref<Ext::Quelt3D::UI::NumberBox> targetNumber, targetPercent, currentNumber;
    Ref<Ext::Quelt3D::UI::NumberBox> currentPercent;         ///< The two decimals. The rest is switched with it.
    Ref<Ext::Quelt3D::UI::NumberBox> currentPercentHigh;     ///< The whole percent.
    Ref<Ext::Quelt3D::IndexableComponent> color, colorText;  ///< 0 normal, 1 succeeded.
    Ref<SharedStatus> cleared;
    Ref<Ext::Quelt3D::UI::UIAnim> clearedAnim;
    Ref<Ext::Quelt3D::UI::CullGraph> colorUpdate;  ///< Redrawn on success.

    const std::string& TargetLabel() const;
    void SetTargetLabel(std::string_view text);
    const std::string& CurrentLabel() const;
    void SetCurrentLabel(std::string_view text);

    Layout GetLayout() const;
    void SetLayout(Layout layout);

    uint32_t TargetNumber() const;
    void SetTargetNumber(uint32_t number);
    uint32_t CurrentNumber() const;
    void SetCurrentNumber(uint32_t number);

    // Rates are 0..1, and read as shown: the target cut to a whole percent, the current one to two decimals of it.
    double TargetRate() const;
    void SetTargetRate(double rate);
    double CurrentRate() const;
    void SetCurrentRate(double rate);

    bool IsSucceed() const;
    void SetIsSucceed(bool succeeded);
};

}  // namespace Program::View::Content::Ingame::Play::Unit
