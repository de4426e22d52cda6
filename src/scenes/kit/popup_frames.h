#pragma once

#include <string_view>

#include "platform/engine/scene/builder.h"
#include "scenes/kit/buttons.h"

namespace Program::View::Pop {
class NoticePopup;
class Popup;
class TitledPopup;
}  // namespace Program::View::Pop

/// The frames of popups, wired to the popup's elements. All have one tree, which flows and tests rely on:
///
///     Blind
///     ContentsBase/SafeArea/Contents/{Title, Message, BtnOk, BtnCancel, BtnX}
namespace Kit {

/// The name of the blur manager that a view's BackdropBlurAutoObject asks for.
inline constexpr const char* SHARED_BLUR = "SharedBlur";

/// Registers the template that Popup::Open finds under `name`, such as "Content/ShopPopup".
void RegisterPopup(std::string_view name, Engine::Recipe recipe);

/// A dialog: `root` covers the screen and stops touches, and a panel of that size eases in over the blind. Gives the
/// panel.
Builder PopupPanel(Builder root, Program::View::Pop::Popup& popup, Vec2 size);

/// A popup that is a whole page, without a panel. Gives its safe area. With `keepsTopBar` it leaves the top bar in
/// sight and in reach, but still counts its places from the top of the screen.
Builder PopupPage(Builder root, Program::View::Pop::Popup& popup, bool keepsTopBar = false);

/// Blurs and darkens all that was drawn before the node.
Builder Blind(Builder node);

/// What a title and a row of buttons take of a panel's height.
inline constexpr float POPUP_TITLE_HEIGHT = 108;
inline constexpr float POPUP_BUTTONS_HEIGHT = 112;

/// The title over its brass rule, with the optional icon before it.
void PopupTitle(Builder panel, Program::View::Pop::TitledPopup& popup);

/// Makes `node` the popup's message: `lines` centred paragraphs, "Line0" and on. Gives the node back.
Builder PopupMessage(Builder node, Program::View::Pop::NoticePopup& popup, int lines = 1);

/// Keeps the panel as high as the paragraphs of `body` and `rest` units more, unless the popup is opened with a height.
void FitPanelTo(Program::View::Pop::Popup& popup, Builder body, float rest);

/// A brass OK button at the foot of the panel.
ButtonParts Ok(Builder panel, Program::View::Pop::Popup& popup, float width = 224);
/// Cancel and OK side by side; one whose text is empty leaves the other centred. Gives OK.
ButtonParts OkCancel(Builder panel, Program::View::Pop::Popup& popup, float width = 224);
/// The cross in the panel's corner.
ButtonParts CloseCross(Builder panel, Program::View::Pop::Popup& popup);

// For buttons of another look or place: each makes the button that element of the popup, and has it end the popup.
ButtonParts AsOk(ButtonParts parts, Program::View::Pop::Popup& popup);
ButtonParts AsCancel(ButtonParts parts, Program::View::Pop::Popup& popup);
ButtonParts AsClose(ButtonParts parts, Program::View::Pop::Popup& popup);

}  // namespace Kit
