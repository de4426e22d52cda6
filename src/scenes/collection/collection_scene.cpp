/*
 * Builds the collection screen in code and registers it under a name. The kit supplies the frame
 * of the screen; BuildCollectionPlay puts a list of composer cards on its page and a strip of
 * portraits at its foot, then stores the parts in the view and the page. The builders of cards,
 * music rows and portraits are passed on as functions, so each describes a single cell. Components
 * find their parts through the references assigned here, so a new part needs both a node and an
 * assignment.
 */
#include "scenes/collection/collection_scene.h"

#include "core/app/locale_text.h"
#include "platform/engine/scene/scenes.h"
#include "scenes/kit/composer_cards.h"
#include "scenes/kit/kit.h"
#include "screens/collection/collection_play_view.h"
#include "screens/collection/composer_page.h"
#include "toolkit/graphics/simple_gauge.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/graphics/soft_mask_elements.h"

namespace Program {

using namespace Kit;
using namespace MusicViews;
namespace UI = Ext::Quelt3D::UI;
using Core::LocaleText::Get;
using Engine::Shape;
using Ext::Quelt3D::SharedStatus;

namespace {

constexpr int64_t COLLECTION_TEXT = 13000002;
constexpr int64_t COLLECTED_TEXT = 13008100;
constexpr int64_t ALL_COMBO_TEXT = 13008101;

// The spacing of the portraits, the side of the highlight and the step given to FitStrip. Sharing
// it keeps the highlight the size of one cell.
constexpr float STRIP_STEP = 96;
// The other sizes derive from this one: 52 for the disc, 64 for the selected picture, 72 for the
// button and 74 for the ring. All must stay below STRIP_STEP, or neighbours would overlap.
constexpr float PORTRAIT = 56;
constexpr int STRIP_MARGIN = 32;

// Lays out one piece of music and gives its button the parts that change: the stars, the all combo
// mark and the shine.
void BuildMusicRow(Builder cell) {
    auto& button = cell.Add<MusicButton>();
    const Builder line = MusicRow(cell, button, 0);
    button.stars = StarRow(line.Child("Stars"), 18);
    KeepSize(line.Find("Stars"));

    // The mark and its shine both start inactive, so a new row shows neither until they are
    // switched on. The shine is a child of the mark and can't be seen without it.
    const Builder mark = line.Child("AllCombo").Inactive();
    const Ref word = Overline(mark, Get(ALL_COMBO_TEXT, "All combo"));
    button.allcomb = Tints(mark, {word}, {BRASS, IVORY});

    const Builder shine = mark.Child("Shine").Fill(8, 4, 8, 4).Inactive();
    Glow(shine, BRASS.WithAlpha(0.2f), 20);
    button.allcombFX = SharedStatus::Of(shine);
}

// Fills the head of a card with a caption, a count and a thin gauge, and stores in the card what
// varies with the number collected.
void BuildCollected(Builder node, MainCellView& card) {
    const Builder words = TextRow(node.Child("Words").FillX().Top().Height(28), 8);
    const Ref note = Icon(Square(words.Child("Note"), 18), "note", MUTED);
    Overline(words.Child("Caption"), Get(COLLECTED_TEXT, "Collected"));
    // The icon here and the count below take the same two colours in the same order, so one choice
    // suits both.
    card.iconColor = Tints(node, {note}, {MUTED, BRASS});

    card.currentMax = CurrentOfMax(node.Child("Count").Right().Top().Size(120, 28), NUMBER.Sized(19), 1);
    // Uses the current number made by the line above, so the count has to be built first.
    card.collectedCountColor = Tints(node, {card.currentMax->current}, {MUTED, BRASS});

    const Builder track = node.Child("Gauge").FillX().Bottom(2).Height(3);
    Plate(track, LINE);
    const Builder fill = track.Child("Fill").Fill();
    card.gauge = fill.Add<UI::SimpleGauge>();
    // The gauge and the image it fills share a node, but the gauge knows the image only through
    // this reference.
    card.gauge->image = fill.Add<UI::OptimizedFilledImage>();
    card.gauge->image->SetColor(BRASS);
}

void BuildCard(Builder root) {
    auto& card = root.Add<MainCellView>();
    // The frame comes before the rest because it makes the head that BuildCollected fills. It also
    // receives the row builder for the card's list of music.
    const ComposerCard parts = ComposerCardFrame(root, card, FELT.WithAlpha(0.55f), BuildMusicRow);
    card.composerDetailInfo = parts.composer;
    card.musicListView = parts.musics;
    BuildCollected(parts.head, card);
}

// The root is the list's cell and the child is the button, so the pressable circle of 72 is
// smaller than the step of 96.
void BuildPortrait(Builder root) {
    auto& cell = root.Add<ComposerCellView>();
    cell.maskElems = root.Add<UI::SoftMaskElements>().WithWholeBranch();

    const Builder node = root.Child("Portrait").Size(PORTRAIT + 16, PORTRAIT + 16);
    cell.view = node.Add<ComposerButton>();
    // At 4 less than the picture, the disc ends 2 inside it on each side.
    Pill(node.Child("Disc").Size(PORTRAIT - 4, PORTRAIT - 4));
    cell.view->picture = PictureSlot(node.Child("Picture").Size(PORTRAIT, PORTRAIT));
    // At 60% opacity these stay fainter than the highlight's picture, which gets no such tint
    // here.
    cell.view->picture->SetColor(Color::White().WithAlpha(0.6f));
    cell.view->button = Pressable(node, Shape::ROUND);
}

ComposerListView& BuildStrip(Builder node) {
    auto& list = node.Add<ComposerListView>();
    HorizontalList(node, list, {STRIP_STEP, 0, {.left = STRIP_MARGIN, .right = STRIP_MARGIN}}, BuildPortrait);

    // One highlight serves the whole strip. It belongs to the list's node and not to a cell, and
    // stays inactive until a composer is selected.
    const Builder highlight = node.Child("Selection").Size(STRIP_STEP, STRIP_STEP).Inactive();
    list.selectedComposer = highlight.Add<ComposerSelection>();
    list.selectedComposer->fx = highlight;
    list.selectedComposer->picture = PictureSlot(highlight.Child("Picture").Size(PORTRAIT + 8, PORTRAIT + 8));
    Ring(highlight.Child("Ring").Size(PORTRAIT + 18, PORTRAIT + 18), BRASS, Shape::ROUND, 2.5f);
    list.maskElems = highlight.Add<UI::SoftMaskElements>().WithWholeBranch();
    // Must get the same step as the list above.
    list.mask = FitStrip(node, list, STRIP_STEP);
    return list;
}

void BuildCollectionPlay(Engine::SceneBuilder& scene) {
    const Builder root = scene.Root("CollectionPlay");
    auto& view = root.Add<View::Content::CollectionPlayView>();
    const ComposerScreen screen = ComposerScreenFrame(ScreenRoot(root, view), Get(COLLECTION_TEXT, "Collection"));

    auto& page = screen.page.Add<View::Content::CollectionPlay::ComposerPage>();
    // The page is reached through the view, and the lists through the page, so these links tie the
    // whole screen together.
    view.composerPage = page;
    view.back = screen.back;
    view.musicSoftMask = screen.musicMask;

    auto& cards = screen.cards.Add<MainScrollView>();
    // The width of a card is passed along with its builder, so the list's measure follows the
    // card's size.
    CardList(screen.cards, cards, cards.touchLocks, COMPOSER_CARD_SIZE.x, BuildCard);
    page.mainScrollView = cards;
    page.categories = screen.categories;
    // The foot's size is read once, at this point, so the foot must already have its final size.
    page.composerListView = BuildStrip(screen.foot.Child("Strip").Size(screen.foot.GetRectTransform().Size()));
}

}  // namespace

void RegisterCollectionScene() {
    // Only the function's address is handed over; nothing is built by this call.
    Engine::Scenes::Register("CollectionPlay", &BuildCollectionPlay);
}

}  // namespace Program
