/*
 * Builds the player's info popup: a profile card on the left and a list of entries on the right.
 * BuildMyInfoPopup sizes the panel from the constants, has the profile filled in, and hands
 * BuildEntry to the list as the builder of its cells. Each cell carries three faces from the
 * start, and indexable components choose which one shows. RegisterMyInfoPopup ties the builder to
 * the popup's name.
 */
#include "scenes/my_info/my_info_template.h"

#include "scenes/kit/kit.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/press_light.h"
#include "screens/my_info/my_info_popup.h"

namespace Program {

using namespace Kit;
using View::Content::MyInfo::MyInfoCellView;
using View::Content::MyInfo::MyInfoListView;
using View::Pop::Content::MyInfoPopup;

namespace {

constexpr float PADDING = 40;
constexpr float CARD_WIDTH = 360, MENU_WIDTH = 400;
constexpr float ROW_SPACING = 8;
constexpr int ROWS = 7;
// Seven rows have six gaps between them, so the gap counted after the last row is taken off again.
constexpr float MENU_HEIGHT = ROWS * (TOUCH + ROW_SPACING) - ROW_SPACING;
constexpr float ROW_CORNER = 12;

/// One of a row's looks: its words, and a mark at its right.
Ref<Engine::Text> BuildFace(Builder node, std::string_view text, Color color, std::string_view mark, Color markColor) {
    Icon(node.Child("Mark").Right(20).Size(20, 20), mark, markColor);
    return Label(node.Child("Label").FillX(24, 52), BUTTON.Aligned(Engine::TextAlign::Left).In(color).Fitted(), text);
}

/// In the order of MyInfoCellView::SocialType.
Ext::Quelt3D::IndexableComponent& BuildSocialFaces(Builder node) {
    Ring(node.Child("Frame").Fill(), LINE, ROW_CORNER);

    // Each network adds its off face and then its on face, so the index is twice the network's
    // place, plus one if linked: Apple has 0 and 1, Facebook 2 and 3. A new network belongs at the
    // end, or the existing indices shift.
    std::vector<Ref<Engine::Node>> faces;
    for (const std::string network : {"Apple", "Facebook"}) {
        const Builder off = node.Child(network + "Off").Fill(), on = node.Child(network + "On").Fill();
        BuildFace(off, "Link with " + network, IVORY, "plus", BRASS);
        BuildFace(on, "Linked with " + network, GOOD, "check", GOOD);
        faces.insert(faces.end(), {off, on});
    }
    return OneOf(node, faces);
}

void BuildEntry(Builder root) {
    auto& cell = root.Add<MyInfoCellView>();
    const Builder action = root.Child("Action").Fill();
    const Builder page = root.Child("Page").Fill();
    const Builder social = root.Child("Social").Fill();

    Plate(action.Child("Back").Fill(), RAISED, ROW_CORNER);
    // Both labels start without words. They stand in the same order as the first two faces of
    // cell.type below: text 0 belongs to action, text 1 to page. The social face brings its own
    // fixed words instead.
    cell.buttonTexts = {BuildFace(action, {}, IVORY, "forward", MUTED), BuildFace(page, {}, MUTED, "forward", MUTED)};
    cell.socialType = BuildSocialFaces(social);
    cell.type = OneOf(root, {action, page, social});
    cell.button = Pressable(root, ROW_CORNER);
    // A linked account cannot be pressed, but it is good news: it does not dim.
    root.Ensure<PressLight>().group = {};
}

void BuildProfile(Builder node, MyInfoPopup& popup) {
    Card(node, TOUR);

    const Builder portrait = node.Child("Portrait").Top(72).Size(168, 168);
    Glow(portrait.Child("Glow").Fill(12), BRASS.WithAlpha(0.2f));
    Plate(portrait.Child("Disc").Fill(), PANEL, Engine::Shape::ROUND);
    Ring(portrait.Child("Rim").Fill(), BRASS);
    Ring(portrait.Child("InnerRim").Fill(10), LINE);
    Icon(portrait.Child("Icon").Size(76, 76), "piano");

    popup.message = Label(node.Child("Message").FillX(24, 24).Top(284), OVERLINE.Centred().Fitted());
    // The label component has to exist before the nickname is stored through it.
    popup.profile = node.Add<View::Common::ProfileLabel>();
    popup.profile->nickname =
        Label(node.Child("Nickname").FillX(24, 24).Top(308).Height(64), DISPLAY.Centred().Literal().Fitted(0.5f));
    Flourish(node.Child("Flourish").Top(388));
}

void BuildMyInfoPopup(Builder root) {
    constexpr float TOP = 72;

    auto& popup = root.Add<MyInfoPopup>();
    popup.forceBlind = true;
    // The three paddings lie left of the card, between card and menu, and right of the menu, which
    // makes 360 + 400 + 120 = 880 in width. In height the menu starts at TOP and ends one padding
    // above the panel's bottom.
    const Builder panel = PopupPanel(root, popup, {CARD_WIDTH + MENU_WIDTH + 3 * PADDING, TOP + MENU_HEIGHT + PADDING});
    BuildProfile(panel.Child("Profile").Left(PADDING).FillY(PADDING, PADDING).Width(CARD_WIDTH), popup);

    const Builder menu = panel.Child("Menu").Right(PADDING).Top(TOP).Size(MENU_WIDTH, MENU_HEIGHT);
    popup.listView = menu.Add<MyInfoListView>();
    VerticalList(menu, *popup.listView, {.cellLength = TOUCH, .spacing = ROW_SPACING}, BuildEntry);
    CloseCross(panel, popup);
}

}  // namespace

void RegisterMyInfoPopup() {
    RegisterPopup("Content/MyInfoPopup", &BuildMyInfoPopup);
}

}  // namespace Program
