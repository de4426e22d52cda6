#pragma once

#include "views/popups/titled_popup.h"

namespace Engine {
class RawImage;
}

namespace Program::View::Pop {

/// A titled popup with lines of text and an optional picture: errors, questions and notices.
class NoticePopup : public TitledPopup {
public:
    struct Params : TitledPopup::Params {
        std::string message;
        std::vector<std::string> messageList;  ///< One line to a label; when there are any, they replace `message`.
        Shared<Engine::Texture> messageTexture;
        bool messageTextureNativeSize = true;
    };

    // Set by the scene.
    Ref<Engine::Node> messageBase;
    std::vector<Ref<Engine::Text>> messageLabel;
    Ref<Engine::Node> imageBase;
    Ref<Engine::RawImage> image;

    Ref<Engine::Text> MessageLabel() const { return GetMessageLabel(0); }
    Ref<Engine::Text> GetMessageLabel(int idx) const;
    int MessageLabelCount() const { return static_cast<int>(messageLabel.size()); }

    /// An empty text hides its label.
    std::string MessageString() const { return GetMessageString(0); }
    void SetMessageString(std::string_view text) { SetMessageString(0, text); }
    std::string GetMessageString(int idx) const;
    void SetMessageString(int idx, std::string_view text);
    void ClearMessages();
    bool MessageVisibles() const;
    void SetMessageVisibles(bool visible);

    Ref<Engine::RawImage> Image() const { return image; }
    Shared<Engine::Texture> ImageTexture() const;
    void SetImageTexture(Shared<Engine::Texture> texture);
    bool ImageVisible() const;
    void SetImageVisible(bool visible);

protected:
    void OnRefresh() override;
};

}  // namespace Program::View::Pop
