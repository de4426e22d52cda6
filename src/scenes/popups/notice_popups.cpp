/*
 * Builds the plain message popups from one layout. A NoticeForm holds what differs between them,
 * and RegisterNoticePopups pairs each popup name with a form. BuildNotice then lays out the title,
 * an optional picture, the message lines and one or two buttons, and fits the panel to the body.
 */
#include "scenes/popups/notice_popups.h"

#include "platform/engine/graphics/raw_image.h"
#include "scenes/kit/kit.h"
#include "views/popups/notice_popup.h"

namespace Program {

using Engine::Builder;
using View::Pop::NoticePopup;

namespace {

struct NoticeForm {
    bool twoButtons = false;
    int lines = 3;
    float width = 560;
    float buttonWidth = 224;
    bool alwaysBlind = true;
    bool hasReason = false;  ///< The lines after the first are technical, and set smaller.
};

/// Asks for as much height as its picture has.
class PictureRoom : public Engine::LayoutElement {
public:
    Engine::Ref<Engine::RawImage> picture;

protected:
    // Both anchors go to the centre so that the picture's size does not depend on this node, which
    // takes its height from the picture. `picture` is used unchecked and has to be set before the
    // first frame.
    void LateEachFrame() override {
        Engine::RectTransform& rect = picture->GetRectTransform();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        minimum.y = preferred.y = rect.Size().y;
    }
};

void BuildPicture(Builder node, NoticePopup& popup) {
    // Starts hidden. The height of 128 set below matches the picture's first size, and holds until
    // PictureRoom measures it.
    popup.imageBase = node.Inactive();
    popup.image = node.Child("Picture").Size(128, 128).Add<Engine::RawImage>();

    auto& room = node.Add<PictureRoom>();
    room.picture = popup.image;
    room.minimum.y = room.preferred.y = 128;
}

void BuildNotice(Builder root, const NoticeForm& form) {
    auto& popup = root.Add<NoticePopup>();
    popup.forceBlind = form.alwaysBlind;

    const Builder panel = Kit::PopupPanel(root, popup, {form.width, 340});
    Kit::PopupTitle(panel, popup);

    const Builder body =
        Kit::Paragraphs(panel.Child("Body").Fill(40, Kit::POPUP_TITLE_HEIGHT, 40, Kit::POPUP_BUTTONS_HEIGHT), 16);
    BuildPicture(body.Child("Image"), popup);
    Kit::PopupMessage(body.Child("Message"), popup, form.lines);
    for (int line = 1; form.hasReason && line < form.lines; ++line) {
        popup.GetMessageLabel(line)->SetFontSize(15);
        popup.GetMessageLabel(line)->SetColor(Kit::MUTED.WithAlpha(0.7f));
    }
    // The body is inset by the title and button heights, so these are added back to its own
    // height, with 40 more.
    Kit::FitPanelTo(popup, body, Kit::POPUP_TITLE_HEIGHT + Kit::POPUP_BUTTONS_HEIGHT + 40);

    form.twoButtons ? Kit::OkCancel(panel, popup, form.buttonWidth) : Kit::Ok(panel, popup, form.buttonWidth);
}

void Register(std::string_view name, NoticeForm form) {
    // The form is captured by value, because the builder outlives this call.
    Kit::RegisterPopup(name, [form](Builder root) { BuildNotice(root, form); });
}

}  // namespace

void RegisterNoticePopups() {
    Register("SystemPopup1Btn", {});
    Register("SystemPopup2Btn", {.twoButtons = true});
    Register("NoticePopup1Btn", {});
    Register("NoticePopup2Btn", {.twoButtons = true});
    Register("NetworkPopup1Btn", {.lines = 2, .hasReason = true});
    Register("NetworkPopup2Btn", {.twoButtons = true, .lines = 2, .hasReason = true});
    Register("DebugPopup1Btn", {.width = 880, .hasReason = true});
    Register("TermsPopup2Btn", {.twoButtons = true, .width = 712, .buttonWidth = 272, .alwaysBlind = false});
}

}  // namespace Program
