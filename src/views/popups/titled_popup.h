#pragma once

#include "views/popups/popup.h"

namespace Program::View::Pop {

/// A popup with a title and an optional icon before it.
class TitledPopup : public Popup {
public:
    struct Params : Popup::Params {
        Shared<Engine::Sprite> icon;  ///< Null keeps the template's.
        bool iconVisible = false;
        std::string title;
    };

    // Set by the scene.
    Ref<Engine::Node> iconBase;  ///< Its origin is at the icon's right edge.
    Ref<Engine::Image> icon;
    Ref<Engine::Node> titleBase;  ///< Beside an icon, its origin is put at the title's left edge.
    Ref<Engine::Text> titleLabel;
    int titlePaddingWidth = 10;

    Ref<Engine::Image> Icon() const { return icon; }
    Shared<Engine::Sprite> IconSprite() const;
    void SetIconSprite(Shared<Engine::Sprite> sprite);
    bool IconVisible() const;
    void SetIconVisible(bool visible);

    Ref<Engine::Text> TitleLabel() const { return titleLabel; }
    std::string TitleString() const;
    void SetTitleString(std::string_view text);
    bool TitleVisible() const;
    void SetTitleVisible(bool visible);

    /// Centres icon and title together, when both are shown.
    void ResetIconTitlePosition();

protected:
    void OnBuild() override;
};

}  // namespace Program::View::Pop
