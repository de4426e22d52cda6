/*
 * Builds the entry scene with its animated logo, the title scene and the sign-in popup, and
 * registers the three builders under their names. Registering builds nothing; it only hands over
 * the functions. The logo is one clip in which the halo, the emblem, the name and a small keyboard
 * have tracks of their own under a common fade. The title scene adds little more than the version
 * text, and the popup places its choices to suit the artwork of the concert stage.
 */
#include "scenes/title/title_scenes.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/layout/size_fitter.h"
#include "platform/engine/scene/scenes.h"
#include "scenes/kit/kit.h"
#include "screens/title/entry_view.h"
#include "screens/title/login_popup.h"
#include "screens/title/title_view.h"

namespace Program {

using Engine::Builder;
using Engine::Clip;
using Engine::Easing;
using Engine::GroupAlpha;

namespace {

constexpr float LOGO_SECONDS = 2.3f;

/// Two octaves that unfold from the left, with a glissando running over them.
void AddGlissando(Builder keyboard, Clip& clip) {
    constexpr int KEYS = 14;
    constexpr float PITCH = 24;
    constexpr float STEP = 0.045f;

    for (int i = 0; i < KEYS; ++i) {
        // Centres the row: the first key stands at -6.5 * 24 = -156 and the last at 156.
        const float x = (static_cast<float>(i) - (KEYS - 1) / 2.0f) * PITCH;
        const float struck = 0.45f + static_cast<float>(i) * STEP;

        const Builder white = keyboard.Child("White").CentreX(x).Top().Size(PITCH - 2, 44);
        // A key begins as transparent brass, so it stays unseen until it is struck. It flashes up
        // within 0.08 seconds, cools to ivory by 0.5, and meanwhile slides up 10 units into its
        // place.
        clip.Tint(Kit::Plate(white, Kit::IVORY, 3), {{struck, Kit::BRASS.WithAlpha(0)},
                                                     {struck + 0.08f, Kit::BRASS},
                                                     {struck + 0.5f, Kit::IVORY, Easing::In}})
            .MoveY(white, {{struck, -10}, {struck + 0.35f, 0}});
    }
    for (int gap = 1; gap < KEYS; ++gap) {
        // `gap` lies between white keys `gap - 1` and `gap`. In an octave from C there is no black
        // key between E and F (gaps 3 and 10) or between B and C (gap 7), which leaves ten.
        if (gap % 7 == 0 || gap % 7 == 3) continue;
        // Falls midway between two white keys: gap 1 gives -6 * 24 = -144, between -156 and -132.
        const float x = (static_cast<float>(gap) - KEYS / 2.0f) * PITCH;
        // The black keys have no track of their own and appear with the fade of the whole logo.
        Kit::Plate(keyboard.Child("Black").CentreX(x).Top(-2).Size(13, 28), Kit::INK, 2);
    }
}

void BuildEntry(Engine::SceneBuilder& scene) {
    const Builder root = scene.Root("Entry");
    auto& view = root.Add<View::Content::EntryView>();
    const Builder logo = Kit::ScreenRoot(root, view).Child("Logo");
    auto& group = logo.Add<GroupAlpha>();
    // Keeps the logo hidden until the clip sets the alpha, so it cannot flash up before the first
    // key.
    group.SetAlpha(0);

    view.animLogo = logo.Add<Engine::ClipPlayer>();
    Clip& clip = view.animLogo->Add("Logo");
    // Fades in over 0.4 seconds, holds until 1.95 and is gone at 2.3. This group multiplies with
    // the fades of the parts inside it.
    clip.Fade(group, {{0, 0}, {0.4f, 1}, {LOGO_SECONDS - 0.35f, 1}, {LOGO_SECONDS, 0, Easing::In}});

    const Builder halo = logo.Child("Halo").Centre(0, 96).Size(400, 400);
    Kit::Picture(halo, "title/pool").SetColor(Kit::BRASS.WithAlpha(0.55f));
    const Builder emblem = logo.Child("Emblem").Centre(0, 96);
    Kit::Picture(emblem, "title/emblem");
    // The halo grows from half its size and settles at 1.4, half a second after the emblem, so the
    // glow still spreads behind a resting emblem.
    clip.Scale(halo, {{0, 0.5f}, {1.4f, 1}}).Scale(emblem, {{0, 0.86f}, {0.9f, 1}});

    const Builder name = logo.Child("Name").Centre(0, -48).Size(600, 110);
    // The name rises by 14 while it fades in. Its last key, -48, is the height given in Centre and
    // must stay equal to it.
    clip.Fade(Kit::Label(name, Kit::TITLE.Sized(92), "Velmarto"), {{0.2f, 0}, {0.8f, 1}})
        .MoveY(name, {{0.2f, -62}, {1, -48}});
    AddGlissando(logo.Child("Keyboard").Centre(0, -136).Height(44), clip);
}

void BuildTitle(Engine::SceneBuilder& scene) {
    const Builder root = scene.Root("Title");
    auto& view = root.Add<View::Content::TitleView>();
    const Builder page = Kit::ScreenRoot(root, view);
    // One step above the loading layer, so that the version text is drawn over what that layer
    // shows.
    view.baseCanvas->SetSortingOrder(Kit::Layer::LOADING + 1);
    view.version =
        Kit::Label(page.Child("Version").Right(Kit::MARGIN).Bottom(16).Width(200), Kit::CAPTION.Sized(14).Right());
}

/// No panel: its buttons stand on the title's stage, under the game's name.
void BuildLoginPopup(Builder root) {
    constexpr float WIDTH = 360;

    using View::Pop::Content::LoginPopup;
    auto& popup = root.Add<LoginPopup>();
    const Builder page = Kit::PopupPage(root, popup);
    // The offset -316 is the same as that of the game's name on the concert stage, which keeps the
    // choices straight below it. Move the two together.
    const Builder column = page.Child("Choices").Centre(-316, -132).Size(WIDTH, 200);
    // Hides the popup's blind, so the artwork behind the buttons is not covered.
    popup.blindBase->SetVisible(false);
    Kit::Column(column, 16);

    // Makes a button for one sign-in service and binds its click to a method of this popup. It
    // returns the node, so the popup can show or hide each service by itself.
    const auto provider = [&](const char* name, std::string_view text, void (LoginPopup::*onClick)()) {
        const Kit::ButtonParts parts = Kit::OutlineButton(column.Child(name).Width(WIDTH), text);
        parts.button->clicked.Add({&popup, onClick});
        return parts.node;
    };
    // Guest play is wired as the popup's cancel action, so leaving the popup that way and pressing
    // this button come to the same thing.
    Kit::AsCancel(Kit::BrassButton(column.Child("BtnGuest").Width(WIDTH), "Play as a guest"), popup);
    popup.btnApple = provider("BtnApple", "Sign in with Apple", &LoginPopup::OnClickApple);
    popup.btnFacebook = provider("BtnFacebook", "Sign in with Facebook", &LoginPopup::OnClickFacebook);

    // Over the stage's upper right, clear of the game's name and the choices.
    const Builder notice =
        Kit::Paragraphs(Kit::Panel(page.Child("Notice").Inactive().CentreX(262).Top(36).Width(520)), 8);
    notice.Ensure<Engine::LineLayout>().padding = {.left = 28, .right = 28, .top = 20, .bottom = 22};
    // The notice has a fixed width, and its height follows the title and the message as they wrap.
    notice.Add<Engine::SizeFitter>().vertical = Engine::SizeFitter::Fit::Preferred;
    popup.notice = notice;
    popup.noticeTitle = Kit::Label(notice.Child("Title"), Kit::NAME.In(Kit::BRASS).Wrapped());
    popup.noticeMessage = Kit::Label(notice.Child("Message"), Kit::BODY.Wrapped());
}

}  // namespace

// The names are the keys by which the scenes and the popup are looked up, so they must match those
// used to open them, and this has to run before the first one is opened.
void RegisterTitleScenes() {
    Engine::Scenes::Register("Entry", &BuildEntry);
    Engine::Scenes::Register("Title", &BuildTitle);
    Kit::RegisterPopup("Content/LoginPopup", &BuildLoginPopup);
}

}  // namespace Program
