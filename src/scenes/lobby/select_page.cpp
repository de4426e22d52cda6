/*
 * Builds the page on which a tour is chosen: a header with the count of packs collected, a
 * carousel of covers, and a foot with the progress and the button to go on. BuildSelectTourPage
 * makes the page object, and BuildCarousel and BuildFoot fill in its fields. BuildPackCell is
 * handed to CoverFlow to make the cells, each with a halo, a cover and a caption. The soft masks
 * belong to the page and the elements they act on to the cells, so joining the two is left to the
 * classes that hold them.
 */
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/group_alpha.h"
#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/screen_frames.h"
#include "scenes/kit/widgets.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/lobby/select_tour/select_tour_page.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/graphics/soft_mask_elements.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program {

using namespace Kit;
using namespace View::Content::Lobby::SelectTourPageUnit;
using Ext::Quelt3D::SharedStatus;
using Ext::Quelt3D::UI::SoftMask;
using Ext::Quelt3D::UI::SoftMaskElements;
using View::Content::Lobby::SelectTourPage;

namespace {

// In a cell of this height the cover spans from 180 above the middle to 92 below it (44 ± 136).
// The caption starts 104 below, which leaves 12 between them, so change these sizes together.
constexpr float FLOW_HEIGHT = 400;
constexpr float COVER = 272;
constexpr float COVER_Y = 44;  ///< Above the carousel's middle.
constexpr float COVER_CORNER = 12;
// Shared by the glow and the flourish, so that they take equally long to appear.
constexpr float UNFOLD_SECONDS = 0.25f;
constexpr float CAPTION_NAME = 44;  ///< The height of a pack's name, which shrinks to the cell's width.

SelectTourLabel& BuildCover(Builder node, SelectTourCoverFlowCellView& cell) {
    auto& label = node.Add<SelectTourLabel>();
    label.packImageCache = node.Add<Ext::Quelt3D::UI::SpritesComponent>().With("Pictures/tour/", {"first_recital"});

    // One cover's height and 6 more below the cover, which leaves a gap of 6. The negative scale
    // in y turns it upside down.
    const Builder reflection = node.Child("Reflection").Size(COVER, COVER).At(0, -COVER - 6);
    reflection.GetRectTransform().SetLocalScale({1, -1, 1});
    label.reflectionImage = PictureSlot(reflection);
    label.reflectionImage->SetColor(Color::White().WithAlpha(0.2f));
    label.reflectionMaskElems = reflection.Add<SoftMaskElements>().WithWholeBranch();

    // Gathers the blank, the picture and the lock under one node, so that a single press area and
    // a single set of mask elements serve them all. The blank shows for as long as the picture has
    // no sprite.
    const Builder front = node.Child("Front").Fill();
    Panel(front.Child("Blank").Fill(2), COVER_CORNER);
    label.packImage = PictureSlot(front.Child("Picture").Fill());

    const Builder lock = front.Child("Lock").Fill();
    Plate(lock, INK.WithAlpha(0.5f), COVER_CORNER);
    Icon(Pill(lock.Child("Seal").Right(16).Bottom(16).Size(64, 64)).Child("Icon").Size(32, 32), "lock", BRASS);
    label.lockedStatus = SharedStatus::Of(lock);

    cell.button = Pressable(front, COVER_CORNER);
    // Comes after the parts of the front are made, and a new part should go above it. The
    // reflection lies outside this branch and has its own elements, for its own mask.
    cell.sideMaskElem = front.Add<SoftMaskElements>().WithWholeBranch();
    return label;
}

/// Every pack, focused or not, locked or not, shows its name and size in the same place under its cover; the
/// panel that unfolds for the focused open pack only adds the flourish under them.
SelectTourPackInfo& BuildPackInfo(Builder caption) {
    // Starts at 86, below the size row, which ends at 48 + 24 = 72.
    const Builder panel = caption.Child("Info").FillX().Top(CAPTION_NAME + 42).Height(2);
    auto& info = panel.Add<SelectTourPackInfo>();
    Flourish(panel.Child("Flourish").Centre());
    // Under the caption and not the panel, as the size row is, so the panel's fade leaves both
    // alone.
    info.packInfoText = Label(caption.Child("Name").FillX().Top().Height(CAPTION_NAME), TITLE.Fitted());

    const Builder size = TextRow(caption.Child("Size").FillX().Top(CAPTION_NAME + 4).Height(24), 6, 0.5f);
    info.includeText = Caption(size.Child("Includes"));
    info.valueText = Label(size.Child("Count"), BODY.Sized(17).In(BRASS));
    info.songsText = Caption(size.Child("Pieces"));

    info.animation = panel.Add<Engine::ClipPlayer>();
    info.animation->Add("Unfold").Fade(panel.Add<Engine::GroupAlpha>(), {{0, 0}, {UNFOLD_SECONDS, 1}});
    return info;
}

void BuildPackCell(Builder root) {
    auto& cell = root.Add<SelectTourCoverFlowCellView>();
    // Looked up and not made here, so the cell must come with a "Face".
    const Builder face = root.Find("Face");

    const Builder halo = face.Child("Halo").CentreY(COVER_Y).Size(COVER, COVER).Inactive();
    cell.imageStatus = SharedStatus::Of(halo);
    cell.animation = root.Add<Engine::ClipPlayer>();
    // The halo starts inactive, so the clip has to show it before its glow can fade in to 0.45.
    cell.animation->Add("Focus")
        .Show(halo, 0.01f)
        .Fade(Glow(halo, BRASS, 36, COVER_CORNER), {{0, 0}, {UNFOLD_SECONDS, 0.45f}});

    // The cell goes along because BuildCover also sets its button and its side mask elements.
    cell.selectTourLabel = BuildCover(face.Child("Cover").CentreY(COVER_Y).Size(COVER, COVER), cell);

    const Builder caption = face.Child("Caption").Bottom(4).Size(300, 92);
    cell.packInfo = BuildPackInfo(caption);
    cell.infoSideMaskElem = caption.Add<SoftMaskElements>().WithWholeBranch();
}

void BuildCarousel(Builder node, SelectTourPage& page) {
    page.selectTourListView = node.Add<SelectTourCoverFlowListView>();
    // An item is 320 long, so two covers of 272 at full size would stand 48 apart. The captions,
    // 300 wide, fit as well.
    CoverFlow(node, *page.selectTourListView, {.itemLength = 320, .sideScale = 0.76f}, &BuildPackCell);

    page.sideMask = node.Add<SoftMask>().Over(node, {56, 0});
    // Ends 60 above the carousel's bottom, 140 below its middle. A reflection starts 98 below, so
    // only its first 42 units lie within this mask.
    const Builder floor = node.Child("Floor").Fill(0, 0, 0, 60);
    page.reflectionMask = floor.Add<SoftMask>().Over(floor, {56, 72});
}

void BuildFoot(Builder foot, SelectTourPage& page) {
    const Builder progress = foot.Child("Progress").Left().FillY().Width(320);
    // The caption's 250 and the percentage's 70 use up the 320 exactly, so one can grow only at
    // the other's cost.
    page.progressionText = Label(progress.Child("Caption").Left().Top(8).Width(250), OVERLINE.Fitted());
    page.progressionPercent = Label(progress.Child("Percent").Right().Top(2).Width(70), NUMBER.Right());
    page.gauge = ProgressBar(progress.Child("Gauge").FillX().Bottom(8));
    page.nextButton = AsCommon(BrassButton(foot.Child("Next").Right()));
}

}  // namespace

SelectTourPage& BuildSelectTourPage(Builder node) {
    auto& page = FadeIn(node).Add<SelectTourPage>();

    const HeaderParts header = PageHeader(node);
    page.btnBack = header.back;
    page.title = header.title;
    const Builder collected = header.node.Child("Collected").Right(MARGIN).Size(240, 52);
    page.packCollectText = Label(collected.Child("Caption").FillX().Top(), OVERLINE.Right());
    // Placed at the right end, under the caption, which is aligned to the right too.
    page.currentMax = CurrentOfMax(collected.Child("Count").FillX().Bottom(), NUMBER, 1);

    BuildCarousel(node.Child("Packs").FillX().CentreY(-24).Height(FLOW_HEIGHT), page);
    BuildFoot(node.Child("Foot").FillX(MARGIN, MARGIN).Bottom(32).Height(TOUCH), page);
    return page;
}

}  // namespace Program
