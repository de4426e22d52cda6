/*
 * Lays out the page where a play is prepared and connects its parts to PlayDetailPageView. The
 * popup owns the frame, the closing and the confirming, while the view receives references to
 * everything that shows or changes data. A fixed body is split into a left column, shared by the
 * ranking and the daily quests, and two columns of boxes for speed, fade, piano and items, with
 * the play button beneath them. The small helpers fill one box each and are given a node that is
 * already placed.
 */
#include "scenes/detail/detail_page_popup.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/rect_mask.h"
#include "scenes/detail/detail_panels.h"
#include "scenes/detail/item_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/kit/widgets.h"
#include "screens/detail/play_detail_page_popup.h"

namespace Program {

using namespace View::Content::PlayDetailPage;
using Engine::Builder;
using Engine::Ref;
using View::Pop::Content::PlayDetailPagePopup;

namespace {

// Sizes of the body and its parts. The columns are worked out from these, so a change here shifts
// the boxes together.
constexpr Engine::Vec2 BODY{1040, 464};
constexpr float GAP = 16;
constexpr float PANEL_WIDTH = 448;
// Two gaps are taken off, one beside the panel and one between the boxes: (1040 - 448 - 32) / 2 =
// 280, and 448 + 16 + 280 + 16 + 280 gives 1040 again.
constexpr float BOX_WIDTH = (BODY.x - PANEL_WIDTH - 2 * GAP) / 2;
constexpr float SELECTER_HEIGHT = 104;
constexpr float PLAY_HEIGHT = 64;

Engine::Text& BoxTitle(Builder box) {
    return Kit::Overline(box.Child("Title").FillX(20, 20).Top(14));
}

/// An arrow that keeps nudging the way it points.
void BuildArrow(Builder node, std::string_view icon, float nudge, Ref<Engine::Button>& button,
                Ref<Engine::ClipPlayer>& anim) {
    // The button has to be built first, since the clip below looks up the "Icon" child that it
    // creates.
    button = Kit::IconButton(node, icon, Kit::BRASS);
    anim = node.Add<Engine::ClipPlayer>();
    // Moves the icon and not the button, so the area to press stays still. The offset is 0 at both
    // ends of the 1.6 cycle, which lets it loop without a jump; a negative nudge points left.
    anim->Add("Nudge").MoveX(node.Find("Icon"), {{0, 0}, {0.8f, nudge}, {1.6f, 0}}).Loop();
}

// The value is inset by one arrow's width on both sides. In a box of 280 the row is 256 wide,
// which leaves 256 - 2 * 56 = 144 for a value that shrinks to fit.
OptionSelecter& BuildSelecter(Builder box) {
    const Builder row = box.Child("Options").FillX(12, 12).Bottom(8).Height(Kit::TOUCH);
    auto& selecter = row.Add<OptionSelecter>();
    selecter.value =
        Kit::Label(row.Child("Value").FillX(Kit::TOUCH, Kit::TOUCH), Kit::NUMBER.Sized(26).Centred().Fitted());
    BuildArrow(row.Child("Left").Left(), "back", -3, selecter.arrowL, selecter.animArrowL);
    BuildArrow(row.Child("Right").Right(), "forward", 3, selecter.arrowR, selecter.animArrowR);
    return selecter;
}

/// The equipped piano on its own stage.
void BuildPiano(Builder box, PlayDetailPageView& view) {
    view.pianoTitle = BoxTitle(box);
    Kit::Icon(box.Child("More").Right(18).Top(16).Size(16, 16), "forward", Kit::MUTED);

    // The top inset of 44 keeps the stage below the box's title.
    const Builder stage = Kit::Well(box.Child("Stage").Fill(12, 44, 12, 12));
    const Builder backdrop = stage.Child("Backdrop").Fill(3);
    // Clips the backdrop, whose pictures are larger than the stage: the back is 400 wide, in a
    // space of 280 - 24 - 6 = 250. The piano and its bonuses hang on the stage itself, so they are
    // not cut.
    backdrop.Add<Engine::RectMask>();
    view.pianoBack = Kit::PictureSlot(backdrop.Child("Back").FillY().Width(400));
    view.pianoTrack = Kit::PictureSlot(backdrop.Child("Track").Bottom(-110).Size(264, 192));
    view.pianoObject = Kit::PianoPicture(stage.Child("Picture").Top(2).Size(164, 164));
    view.optionThumbler = Kit::OptionThumbs(stage.Child("Bonuses").Bottom(10), 20);
    // Comes last so that the press light lies over the finished box.
    view.pianoButton = Kit::Pressable(box);
}

/// What the play costs, in the order of TicketType.
Ext::Quelt3D::IndexableComponent& BuildCost(Builder node, const Kit::ButtonParts& play) {
    using TicketType = PlayDetailPageView::TicketType;

    const Ref cost = Kit::Amount(node, Kit::NUMBER.In(Kit::INK));
    // The cost sits inside the play button, so its text has to follow the colour of the button's
    // label.
    Kit::MatchLabelColor(play, cost->text);
    return Kit::Looks(node, 4, [cost](int index) {
        // An unlimited ticket has no icon of its own: it borrows the MusicPoint icon and shows "∞"
        // instead of "1". Other states use their index directly as the icon number, so the order
        // of TicketType and that of the icons must agree.
        const bool unlimited = index == static_cast<int>(TicketType::UnlimitMusicPoint);
        cost->SetIcon(unlimited ? static_cast<int>(TicketType::MusicPoint) : index);
        cost->SetText(unlimited ? "∞" : "1");
    });
}

// Makes the node a row, then adds the title, composer and difficulty in reading order.
View::Common::ComposerInfo& BuildSubject(Builder node) {
    auto& subject = Kit::TextRow(node, 20).Add<View::Common::ComposerInfo>();
    subject.title = Kit::Label(node.Child("Piece"), Kit::HEADING.Fitted());
    subject.composerName = Kit::Label(node.Child("Composer"), Kit::OVERLINE.Fitted());
    subject.difficult = Kit::DifficultyPill(node.Child("Difficulty"));
    return subject;
}

// Builds the page from the outside in: popup, page, view, then the boxes. The view must exist
// before the helpers run, as they write into its fields.
void BuildDetailPage(Builder root) {
    auto& popup = root.Add<PlayDetailPagePopup>();
    const Builder page = Kit::PopupPage(root, popup, true);
    auto& view = page.Add<PlayDetailPageView>();
    popup.view = view;

    const Kit::HeaderParts header = Kit::PageHeader(page);
    Kit::AsClose(header.back, popup);
    view.subject = BuildSubject(header.node.Child("Subject").Fill(Kit::MARGIN + 40, 0, Kit::MARGIN, 0));

    const Builder area = page.Child("Area").Fill(0, Kit::TOP_BAR_HEIGHT + Kit::HEADER_HEIGHT - 8, 0, 24);
    const Builder body = area.Child("Detail").Size(BODY);
    // Both panels take the same place on the left. The quests start inactive, so the ranking is
    // what shows until the two are swapped.
    view.rankingInfo = BuildShortRanking(body.Child("Ranking").Left().FillY().Width(PANEL_WIDTH));
    view.dailyQuestInfo = BuildDailyQuests(body.Child("Quests").Left().FillY().Width(PANEL_WIDTH).Inactive());

    // Makes a box at a distance from the body's right edge: 0 gives the right column and BOX_WIDTH
    // + GAP = 296 the one to its left. Height is left to the caller.
    const auto box = [&](const char* name, float right) {
        return Kit::Panel(body.Child(name).Right(right).Width(BOX_WIDTH));
    };
    const Builder speed = box("Speed", BOX_WIDTH + GAP).Top().Height(SELECTER_HEIGHT);
    view.speedTitle = BoxTitle(speed);
    view.speed = BuildSelecter(speed);

    const Builder fade = box("Fade", 0).Top().Height(SELECTER_HEIGHT);
    view.fadeTitle = BoxTitle(fade);
    view.fade = BuildSelecter(fade);

    // Fills what the selecters above and the play button below leave: 464 - (104 + 16) - (64 + 16)
    // = 264 high.
    BuildPiano(box("Piano", BOX_WIDTH + GAP).FillY(SELECTER_HEIGHT + GAP, PLAY_HEIGHT + GAP), view);

    const Builder items = box("Items", 0).FillY(SELECTER_HEIGHT + GAP, PLAY_HEIGHT + GAP);
    view.items = BuildItemButtons(items.Child("Buttons").Fill(12, 44, 12, 12));
    // BuildItemButtons makes no title, so the box's own is attached here, once view.items is set.
    view.items->title = BoxTitle(items);

    // Spans both box columns: 2 * 280 + 16 = 576.
    const Builder playNode = body.Child("Play").Right().Bottom().Size(2 * BOX_WIDTH + GAP, PLAY_HEIGHT);
    const Kit::ButtonParts play = Kit::AsOk(Kit::BrassButton(playNode), popup);
    // The button has no text of its own here; the cost joins its row of contents. The field is a
    // list, and this page puts one entry in it.
    view.mpBallons.push_back(BuildCost(Kit::ButtonRow(play).Child("Cost"), play));
}

}  // namespace

void RegisterDetailPagePopup() {
    Kit::RegisterPopup(PlayDetailPagePopup::NAME, BuildDetailPage);
}

}  // namespace Program
