#pragma once

#include <optional>

#include "views/popups/notice_popup.h"

namespace Program::View::Pop {

/// A notice with several buttons, each of which ends it.
class SwitchPopup : public NoticePopup {
public:
    using ButtonCache = Ext::Quelt3D::UI::ButtonCache;

    struct ButtonData {
        /// A picture button.
        ButtonData() = default;
        explicit ButtonData(std::string text) : btnText(std::move(text)), btnIsImage(false) {}

        std::string btnText;
        bool btnIsImage = true;
    };

    struct Params : NoticePopup::Params {
        std::optional<std::vector<ButtonData>> buttonDatas;  ///< None hides the whole group.
    };

    struct Result : Popup::Result {
        std::string ToString() const override;

        int selectButton = -1;  ///< -1 when the popup ended in any other way.
    };

    // Set by the scene, which wires the buttons to OnClick.
    Ref<Engine::Node> buttonBase;
    std::vector<ButtonCache> buttons;

    int ButtonCount() const { return static_cast<int>(buttons.size()); }
    int BtnCount() const { return ButtonCount(); }
    /// An empty handle outside the buttons.
    ButtonCache GetButton(int idx) const;
    std::string GetButtonString(int idx) const;
    /// An empty text hides its button.
    void SetButtonString(int idx, std::string_view text);
    void ClearButtons();
    bool ButtonVisibles() const;
    void SetButtonVisibles(bool visible);
    bool GetBtnVisible(int idx) const;
    void SetBtnVisible(int idx, bool on);
    bool GetBtnEnable(int idx) const;
    void SetBtnEnable(int idx, bool on);

protected:
    Shared<Popup::Result> CreateResult() override { return MakeShared<Result>(); }
    void SetupResult(Popup::Result& ret) override;
    void OnBuild() override;
    bool OnClickOverride(const Ref<Engine::Node>& clicked) override;

private:
    int selectButton_ = -1;
};

}  // namespace Program::View::Pop
