/*
 * Lays out the screens that show composers as a paged row of cards, from the frame of the screen
 * down to one row of music. Each function builds children under the node it is given, and returns
 * or fills in the references that the views need later. ComposerScreenFrame makes the places for
 * the cards, CardList sets up paging and blocks the neighbours, and ComposerCardFrame builds a
 * card whose list runs the caller's row recipe, where MusicRow belongs.
 */
#include "scenes/kit/composer_cards.h"

#include "core/app/locale_text.h"
#include "platform/engine/animation/clip_player.h"
#include "scenes/kit/kit.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/graphics/soft_mask_elements.h"
#include "views/lists/paging/base_page_list_view.h"

namespace Kit {

namespace UI = Ext::Quelt3D::UI;
using Engine::Shape;
using Ext::Quelt3D::SharedStatus;
using MusicViews::MusicButton;

namespace {

constexpr int64_t LEVEL_TEXT = 9000000;

constexpr float FOOT_HEIGHT = 96;
constexpr float PORTRAIT_WIDTH = 320;
constexpr float CARD_PADDING = 32;
// Used with LIST_BOTTOM both for a card's list and for the screen's "MusicMask", so the two cover
// the same height: 392 - 68 - 8 = 316. Changing one use alone would move the mask off the lists.
constexpr float HEAD_HEIGHT = 68;
constexpr float LIST_BOTTOM = 8;
/// The pieces fade out over this much at both ends of their list.
constexpr int LIST_FADE = 12;
constexpr float ROW_HEIGHT = 92;
// The speaker starts at 14 and is TOUCH (56) wide, so it ends at 70 and leaves 14 before the
// title.
constexpr float ROW_INDENT = 84;

/// The portrait leads to the composer's page.
Common::ComposerInfo& BuildPortrait(Builder node, Color hue) {
    Glow(node.Child("Glow").Top(44).Size(170, 170), hue, 100);
    // The node is 288 by 360 on a card of 392, so the portrait leaves 24 units in each direction.
    auto& info = ComposerPortrait(node.Child("Portrait").Size(PORTRAIT_WIDTH - 56, 336));
    info.SetComposerStatText(Program::Core::LocaleText::Get(LEVEL_TEXT, "Level"));
    Icon(Square(Builder(info.composerStat->GetNode()).Child("Info"), 18), "info", MUTED);
    info.button = Pressable(node, CORNER, IVORY.WithAlpha(0.06f));
    return info;
}

MusicViews::MusicListView& BuildMusicList(Builder node, Engine::Recipe row) {
    auto& list = node.Add<MusicViews::MusicListView>();
    // The padding at both ends equals the fade, so the first and the last row come to rest clear
    // of it.
    VerticalList(node, list, {ROW_HEIGHT, 8, {.top = LIST_FADE, .bottom = LIST_FADE}, /*isNested=*/true},
                 std::move(row));
    list.mask = node.Add<UI::SoftMask>().Over({}, {0, LIST_FADE});
    return list;
}

/// A loudspeaker, which gives way to dancing bars while the preview plays.
void BuildSpeaker(Builder node, MusicButton& button) {
    // Each bar's moment of full height within the beat. They differ so that the bars move out of
    // step, and each must stay between 0 and BEAT to keep the keys in order.
    constexpr std::array PEAKS{0.12f, 0.42f, 0.24f, 0.54f};
    constexpr float BEAT = 0.72f;

    const Builder glow = node.Child("Glow").Size(40, 40).Inactive();
    Glow(glow, BRASS.WithAlpha(0.45f), 24);
    button.speakerFX = SharedStatus::Of(glow);

    const Builder idle = node.Child("Idle").Size(48, 48);
    Ring(idle, MUTED.WithAlpha(0.45f));
    Icon(idle.Child("Icon").Size(24, 24), "speaker", MUTED);

    const Builder playing = node.Child("Playing").Size(48, 48).Inactive();
    Plate(playing, BRASS, Shape::ROUND);
    button.speakerAnimation = node.Add<Engine::ClipPlayer>();
    Engine::Clip& dance = button.speakerAnimation->Add("Dance").Loop();
    for (size_t index = 0; index < PEAKS.size(); ++index) {
        // Spreads four bars evenly about the middle, at -9.75, -3.25, 3.25 and 9.75, which leaves
        // gaps of 3 between them.
        const Builder bar = playing.Child("Bar").Centre(6.5f * (static_cast<float>(index) - 1.5f)).Size(3.5f, 8);
        Plate(bar, INK, Shape::ROUND);
        // The first and the last key have the same height, so the loop restarts without a jump.
        dance.Resize(bar, {{0, {3.5f, 8}}, {PEAKS[index], {3.5f, 22}}, {BEAT, {3.5f, 8}}});
    }

    button.speakerImage = OneOf(node, {idle, playing});
    button.speakerButton = Pressable(node, Shape::ROUND);
}

// One plate is restyled for all three states. Each branch sets both fill and outline, so nothing
// of the previous state remains, and the default also takes any value that is not named.
Ext::Quelt3D::IndexableComponent& BuildRowBody(Builder node) {
    const Ref plate = Plate(node, Color::White(), 12);
    return Looks(node, 3, [plate](int state) {
        switch (static_cast<MusicButton::State>(state)) {
            case MusicButton::State::Opened: plate->SetFill(RAISED).SetOutline(LINE, HAIRLINE); break;
            case MusicButton::State::Golden:
                plate->SetFill(BRASS.WithAlpha(0.13f)).SetOutline(BRASS.WithAlpha(0.75f), HAIRLINE);
                break;
            default: plate->SetFill(INK.WithAlpha(0.45f)).SetOutline(LINE.WithAlpha(0.5f), HAIRLINE);
        }
    });
}

}  // namespace

void CardList(Builder node, Common::BasePageListView& view, Common::TouchLocks& locks, float width,
              Engine::Recipe card) {
    view.tweenTime = 0.24f;
    PageList(node, view, {width, CARD_SPACING}, std::move(card));

    // Reaches from the middle of the view to the middle of the gap beside the selected card: (928
    // + 32) / 2 = 480. In a view 1600 wide the left blocker covers 0 to 320, between the
    // neighbour's edge at 304 and the card's at 336.
    const float clear = (width + CARD_SPACING) / 2;
    // PageList has to run first, since it creates the "Scroller" child that is looked up here.
    const Builder viewport = node.Find("Scroller");
    const auto lock = [&](const char* name, float from, float shift) -> Ref<Engine::Node> {
        // The anchors span half of the view; the negative size takes `clear` off that half, and
        // the shift pushes the rest against the outer edge. The blocker so follows the view's
        // width without any later code.
        const Builder blocker = viewport.Child(name).Anchors({from, 0}, {from + 0.5f, 1}).Size(-clear, 0).At(shift, 0);
        Shield(blocker);
        return blocker;
    };
    locks.left = lock("LockLeft", 0, -clear / 2);
    locks.right = lock("LockRight", 0.5f, clear / 2);
}

Common::CommonButton& CardArrow(Builder cards, bool isNext, float cardWidth) {
    // For a card of 928 this is 464 + 32 + 16 = 512. The button is 56 wide, so its inner edge is
    // at 484, 20 clear of the card.
    const float distance = cardWidth / 2 + CARD_SPACING + 16;
    const Builder node = cards.Child(isNext ? "Next" : "Previous").Centre(isNext ? distance : -distance);
    return AsCommon(IconButton(Pill(node.Size(TOUCH, TOUCH)), isNext ? "forward" : "back", IVORY));
}

ComposerScreen ComposerScreenFrame(Builder screen, std::string_view title) {
    const HeaderParts header = PageHeader(screen, title);
    const Ref tabs = DifficultyTabs(header.node.Child("Tabs").Right(MARGIN - 14), MusicViews::CATEGORY_COUNT);

    const Builder page = screen.Child("Page").Fill(0, TOP_BAR_HEIGHT + HEADER_HEIGHT - 8, 0, 0);
    // The height is exactly 392 + 96 = 488, so the cards pinned to the top and the foot pinned to
    // the bottom meet without overlap.
    const Builder body = FadeIn(page.Child("Body").FillX().Height(COMPOSER_CARD_SIZE.y + FOOT_HEIGHT));
    const Builder cards = body.Child("Cards").FillX().Top().Height(COMPOSER_CARD_SIZE.y);
    return {header.node,
            header.back,
            tabs,
            page,
            cards,
            cards.Child("MusicMask").Fill(0, HEAD_HEIGHT, 0, LIST_BOTTOM),
            body.Child("Foot").Bottom().Size(COMPOSER_CARD_SIZE.x, FOOT_HEIGHT)};
}

ComposerCard ComposerCardFrame(Builder root, Common::FadingCard& card, Color hue, Engine::Recipe row) {
    Panel(root.Pivot(0.5f, 0.5f), 18);
    // This alpha covers the panel and all that lies on it, while the one on "Face" covers only the
    // contents, so they can fade while the panel stays.
    card.canvasGroup = root.Add<Engine::GroupAlpha>();

    const Builder face = root.Child("Face").Fill();
    card.canvasGroup2 = face.Add<Engine::GroupAlpha>();

    const Builder portrait = face.Child("Composer").Left(16).FillY(16, 16).Width(PORTRAIT_WIDTH - 32);
    // Braced initialisers run from left to right, so the head is added before the list. Reordering
    // the struct's fields would reorder the children too.
    return {face, BuildPortrait(portrait, hue),
            face.Child("Head").FillX(PORTRAIT_WIDTH, CARD_PADDING).Top(24).Height(HEAD_HEIGHT - 28),
            BuildMusicList(face.Child("Musics").Fill(PORTRAIT_WIDTH, HEAD_HEIGHT, CARD_PADDING, LIST_BOTTOM),
                           std::move(row))};
}

Builder MusicRow(Builder cell, MusicButton& button, float reserved) {
    auto& row = cell.Add<MusicViews::MusicCellView>();
    row.view = button;
    row.maskElems = cell.Add<UI::SoftMaskElements>().WithWholeBranch();

    const Builder piece = cell.Child("Piece").Fill();
    button.body = BuildRowBody(piece.Child("Body").Fill());
    // The padlock takes 18 + 24 = 42 at the right edge and 52 leaves 10 more; the reserved units
    // lie to the left of that.
    button.text = Label(piece.Child("Title").FillX(ROW_INDENT, reserved + 52).Top(8).Height(40), NAME.Fitted());
    button.textColor = Tints(piece, {button.text}, {MUTED, IVORY, BRASS_LIGHT});

    const Builder line = TextRow(piece.Child("Line").FillX(ROW_INDENT, reserved + 52).Top(50).Height(30), 14);
    const Builder locked = line.Child("LockedLevel").Inactive(), open = line.Child("Level");
    button.lockedDifficultLabel = DifficultyPill(locked);
    button.difficultLabel = DifficultyPill(open);
    locked.Add<Engine::GroupAlpha>().SetAlpha(0.5f);

    const Builder padlock = piece.Child("Lock").Right(18).Size(24, 24), onward = piece.Child("Onward").Right(18);
    Icon(padlock, "lock", MUTED);
    Icon(onward.Size(22, 22), "forward", MUTED);
    button.locked = SharedStatus::Of(padlock);
    // Only 1 counts as unlocked; any other value shows the dimmed pill and hides the arrow. The
    // callback outlives the build, so it holds Refs to the nodes and no Builder.
    button.difficultBase =
        Looks(piece, 2,
              [dim = Ref(locked.GetNode()), lit = Ref(open.GetNode()), arrow = Ref(onward.GetNode())](int unlocked) {
                  dim->SetActive(unlocked != 1);
                  lit->SetActive(unlocked == 1);
                  arrow->SetActive(unlocked == 1);
              });

    button.button = Pressable(piece, 12, IVORY.WithAlpha(0.08f));
    // Sits beside the piece rather than in it and is added later, so it keeps its own button apart
    // from the one that covers the row.
    BuildSpeaker(cell.Child("Speaker").Left(14).Size(TOUCH, TOUCH), button);
    return line;
}

}  // namespace Kit
