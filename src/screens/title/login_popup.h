#pragma once

#include "views/popups/notice_popup.h"

namespace Program::View::Pop::Content {

/// The choice of how to sign in. It ends with OK and the extra "facebook" or "apple", or else without an extra. Its
/// buttons are the template's, whatever the parameters say; a title and message in them are a notice beside the
/// choices, which is hidden without them.
class LoginPopup : public NoticePopup {
public:
    struct Params : NoticePopup::Params {};

    // Set by the scene.
    Ext::Quelt3D::UI::ButtonCache btnFacebook, btnApple;
    Ref<Engine::Node> notice;
    Ref<Engine::Text> noticeTitle, noticeMessage;

    void OnClickFacebook() { Ok(std::string("facebook")); }
    void OnClickApple() { Ok(std::string("apple")); }

protected:
    void OnBuild() override;
};

}  // namespace Program::View::Pop::Content
