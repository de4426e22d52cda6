/*
 * Builds the piano inventory: category tabs in the header, a horizontal list of cards, and a sort
 * button below it. BuildPianoInventoryPopup lays out the page and collects the three parts in one
 * PianoInventoryView, while the list receives BuildCard as the builder of its cells. A card is
 * built with both a locked and an owned face, and an index picks between them. RegisterPianoPopups
 * binds the names of this popup and of the two edit popups to their builders.
 */
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/group_alpha.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/kit/widgets.h"
#include "scenes/piano/piano_parts.h"
#include "scenes/piano/piano_popups.h"
#include "screens/piano/piano_edit_popup.h"
#include "screens/piano/piano_inventory_popup.h"

namespace Program {

using namespace Kit;
using namespace View::Content::PianoInventory;
using View::SharedStatus;
using View::Pop::Content::PianoEditBackPopup;
using View::Pop::Content::PianoEditPopup;
using View::Pop::Content::PianoInventoryPopup;

namespace {

constexpr Vec2 CARD{330, 384};
constexpr float CARD_GAP = 24;
constexpr float TAB_WIDTH = 208;

void BuildOwnedFace(Builder face, PianoCellView& cell) {
    Card(face.Child("Back").Fill(), TOUR);
    Engine::Shape& rim = Ring(face.Child("Rim").Fill(), LINE, CORNER, 2);

    const Builder piano = face.Child("Piano").Fill();
    auto& info = piano.Add<Common::PianoInfo>();
    info.piano = PianoParts::FloatingPiano(piano.Child("Picture").Top(56).Size(208, 208), 5);
    info.pianoName = Label(piano.Child("Name").FillX(16, 16).Bottom(76), NAME.Sized(31).Centred().Fitted());
    info.emblem = PianoParts::Emblem(piano.Child("Emblem").Left(16).Top(16), 64);

    // Created first, because the next two statements write through it.
    cell.pianoCard = face.Add<Common::CardObject>();
    cell.pianoCard->pianoInfo = info;
    // Indices 0 and 1 share the plain LINE rim; the rim changes at 2 to BRASS and at 3 to MASTER.
    cell.pianoCard->indexableTypes = {Tints(face, {rim}, {LINE, LINE, BRASS, MASTER})};
    cell.thumbler = OptionThumbs(face.Child("Bonuses").Bottom(28));

    // The left inset of 88 clears the emblem, which ends at 16 + 64 = 80, by 8.
    const Builder marks = Row(face.Child("Marks").FillX(88, 16).Top(20).Height(32), 8, 1);
    const BadgeParts isNew = SolidBadge(marks.Child("New"), WARNING);
    cell.noticeBadge = SharedStatus::Of(isNew.node);
    cell.noticeBadgeText = isNew.label;
    const BadgeParts equipped = SolidBadge(marks.Child("Equipped"), GOOD);
    cell.equipped = SharedStatus::Of(equipped.node);
    cell.equippedText = equipped.label;
}

void BuildLockedFace(Builder face, PianoCellView& cell) {
    Panel(face);
    const Builder picture = face.Child("Picture").Top(32).Size(192, 192);
    cell.lockedPianoIcon = PictureSlot(picture);
    cell.lockedPianoIcon->SetColor(MUTED.WithAlpha(0.3f));
    PianoStandIn(picture, cell.lockedPianoIcon, MUTED.WithAlpha(0.6f));

    const Builder lock = face.Child("Lock").Left(16).Top(16).Size(48, 48);
    Plate(lock, INK.WithAlpha(0.85f), Engine::Shape::ROUND);
    Icon(lock.Child("Icon").Size(22, 22), "lock", MUTED);

    // The picture ends at 32 + 192 = 224, so the gauge starts 16 below it and has 384 - 240 - 24 =
    // 120 in height for its title, description and progress.
    cell.achievementGauge = PianoParts::Achievement(face.Child("Achievement").Fill(24, 240, 24, 24), true, 52);
}

void BuildCard(Builder root) {
    auto& cell = root.Add<PianoCellView>();
    const Builder card = root.Child("Card").Size(CARD);
    const Builder locked = card.Child("Locked").Fill();
    const Builder owned = card.Child("Owned").Fill();
    BuildLockedFace(locked, cell);
    BuildOwnedFace(owned, cell);

    // Index 0 is the locked face, 1 the owned one. The press target sits on the card that holds
    // both, so it does not depend on which face shows.
    cell.indexableStates = {OneOf(root, {locked, owned})};
    cell.button = Pressable(card);
}

PianoListView& BuildList(Builder node) {
    auto& list = node.Add<PianoListView>();
    list.paddingCount = 0;
    // The margin is padding within the list and not an inset of its node, so the node can span the
    // full width of the page. The casts are there because the padding is given in whole numbers.
    const Engine::Padding ends{.left = static_cast<int>(MARGIN), .right = static_cast<int>(MARGIN)};
    HorizontalList(node, list, {.cellLength = CARD.x, .spacing = CARD_GAP, .padding = ends}, BuildCard);

    list.anim = node.Add<Engine::ClipPlayer>();
    list.anim->Add("Intro").Fade(node.Add<Engine::GroupAlpha>(), {{0, 0}, {0.25f, 1}});

    const Builder empty = node.Child("Empty").Fill().Inactive();
    Icon(empty.Child("Icon").Centre(0, 40).Size(64, 64), "piano", MUTED);
    Label(empty.Child("Words").FillX().CentreY(-32), NAME.Centred().In(MUTED), "No pianos here");
    // The words start inactive and are switched by whether the list has data: a count of 0 shows
    // them, 1 or more hides them. The check is attached to the list's node, not to the one it
    // switches. It copies references, since the locals here are gone by the time it runs.
    KeepUp(node, [empty = Ref(empty.GetNode()), list = Ref(list)] {
        empty->SetActive(list->ToController<PianoListView::Controller>()->GetViewDataCount() == 0);
    });
    return list;
}

PianoCategoryButton& BuildTab(Builder node) {
    auto& tab = node.Size(TAB_WIDTH, TOUCH).Add<PianoCategoryButton>();
    tab.text = Label(node.Child("Label").FillX(12, 80).Top(10), BUTTON.Aligned(Engine::TextAlign::Left).Fitted());
    tab.currentMax = CurrentOfMax(node.Child("Count").Right(12).Top(8).Width(72), NUMBER.Sized(17), 1);
    tab.gauge = ProgressBar(node.Child("Gauge").FillX(12, 12).Bottom(8).Height(5));
    // One index colours the tab's words and its gauge together: 0 is off and MUTED, 1 is on and
    // BRASS.
    tab.onOffComponents = {Tints(node, {tab.text, tab.gauge}, {MUTED, BRASS})};
    tab.button = Pressable(node, 10);
    return tab;
}

PianoCategoryView& BuildTabs(Builder node) {
    auto& view = node.Add<PianoCategoryView>();
    // The bar takes its size from the node, so the caller must size the node before calling this.
    // The tabs go into the bar and not straight into the node, which lets the slider move them
    // while the node keeps its place.
    const Builder bar = Row(node.Child("Bar").Size(node.GetRectTransform().Size()), 8, 1);
    view.categories = {BuildTab(bar.Child("Regular")), BuildTab(bar.Child("Special"))};
    view.backgroundRectTransform = bar;

    view.positionSlider = node.Add<Common::PositionSlider>();
    view.positionSlider->targetTransform = bar;
    view.categorySliderAnimation = node.Add<Engine::ClipPlayer>();
    // The slide begins at progress 0.8, so the bar covers just the last part of its way during the
    // 0.3 seconds in which it fades in.
    view.categorySliderAnimation->Add("Slide")
        .Track({view.positionSlider.Get(), &Common::PositionSlider::SetProgressValue}, {{0, 0.8f}, {0.3f, 1}})
        .Fade(bar.Add<Engine::GroupAlpha>(), {{0, 0}, {0.3f, 1}});
    return view;
}

SortButton& BuildSortButton(Builder node) {
    auto& sort = node.Size(256, TOUCH).Add<SortButton>();
    const ButtonParts parts = PlainButton(node);
    sort.button = parts.button;
    sort.sortBy = Overline(node.Child("Caption").Left(20).Width(88));
    // The right inset of 48 keeps the words clear of the arrow, which takes up 18 + 18 = 36 from
    // that edge.
    sort.text = Label(node.Child("Order").FillX(96, 48), BODY.Right().Fitted());
    sort.indexedText = node.Add<Ext::Quelt3D::UI::IndexedText>().With({sort.text}, {});
    Icon(node.Child("Next").Right(18).Size(18, 18), "forward", BRASS);
    return sort;
}

}  // namespace

void BuildPianoInventoryPopup(Builder root) {
    auto& popup = root.Add<PianoInventoryPopup>();
    popup.forceBlind = true;
    const Builder page = PopupPage(root, popup, /*keepsTopBar=*/true);

    const HeaderParts header = PageHeader(page);
    AsClose(header.back, popup);
    popup.titleLabel = header.title;

    auto& view = page.Add<PianoInventoryView>();
    // The width is that of two tabs and the gap of 8 between them: 2 * 208 + 8 = 424. BuildTabs
    // reads this size back, so a third tab needs it changed here.
    view.categoryView = BuildTabs(header.node.Child("Tabs").Right(MARGIN - 12).Size(2 * TAB_WIDTH + 8, TOUCH));
    // The list stops 96 above the bottom, which leaves a strip for the sort button placed at 24.
    view.listView = BuildList(page.Child("Pianos").Fill(0, TOP_BAR_HEIGHT + HEADER_HEIGHT, 0, 96));
    view.sortButton = BuildSortButton(page.Child("Sort").Right(MARGIN).Bottom(24));
    view.pianoAlphaUnif = PianoParts::Clock(page.Child("Clock"), 4);
    popup.view = view;
}

void RegisterPianoPopups() {
    RegisterPopup(PianoInventoryPopup::NAME, &BuildPianoInventoryPopup);
    RegisterPopup(PianoEditPopup::NAME, &BuildPianoEditPopup);
    RegisterPopup(PianoEditBackPopup::NAME, &BuildPianoEditBackPopup);
}

}  // namespace Program
