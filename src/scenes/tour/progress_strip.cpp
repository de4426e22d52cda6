/*
 * Builds the row of round stage buttons with the ring that marks the selected one. The list
 * receives BuildStageButton as the recipe for its cells, and a cell leaves its parts in a
 * StageProgressButton. Whenever the button's state or layout changes, one paint function sets the
 * colours of badge, line, number and picture together. The ring is a node beside the cells, so it
 * carries soft-mask elements of its own, as each cell does.
 */
#include "scenes/tour/progress_strip.h"

#include "scenes/kit/kit.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/widgets.h"
#include "scenes/tour/stage_card.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/graphics/soft_mask_elements.h"

namespace Program {

using namespace View::Content::TourPlay::TourPlayUnit;
namespace UI = Ext::Quelt3D::UI;
using Engine::Builder;
using Engine::Color;
using Engine::Ref;
using Engine::Shape;

namespace {

// The distance from one stage to the next. The cells, the connecting line, the ring and the
// fitting of the strip are all measured by it.
constexpr float STEP = 112;
constexpr float DISC = 52;
constexpr int END_MARGIN = 24;

using State = StageProgressButton::State;

/// The number on its badge and the line that leads up to it, which take the difficulty's colour once reached.
void Colour(Builder node, StageProgressButton& button, Ref<Shape> badge, Ref<Shape> line) {
    // Ignores the index it is given and reads the state and the layout from the button. That is
    // why one function can serve both lists below, and why the result does not depend on which of
    // the two changed last.
    const auto paint = [button = Ref(button), badge, line](int) {
        const bool reached = button->GetState() == State::Cleared || button->GetState() == State::Challenge;
        // The layout is used as an index into the difficulties, so both must keep the same order.
        const Color hue = Kit::DIFFICULTIES.at(static_cast<size_t>(button->GetLayout()));

        // A cleared stage has its number on the difficulty's colour, the current challenge on
        // ivory, and the others on the dull line colour.
        badge->SetColor(button->GetState() == State::Cleared ? hue : reached ? Kit::IVORY : Kit::LINE);
        line->SetColor(reached ? hue : Kit::LINE);
        // Dark on the two bright badges and light on the dull one, so that the number stays
        // readable.
        button->basicStage->SetColor(reached ? Kit::INK : Kit::IVORY);
        button->picture->SetColor(reached ? Color::White() : Color::White().WithAlpha(0.35f));
    };
    button.indexableState.push_back(Kit::Looks(node, 4, paint));
    button.indexableLayoutState.push_back(Kit::Looks(node, 4, paint));
}

void BuildStageButton(Builder root) {
    auto& cell = root.Add<StageProgressCellView>();
    cell.maskElems = root.Add<UI::SoftMaskElements>().WithWholeBranch();

    const Builder node = root.Child("Stage").Centre(0, 8).Size(DISC + 12, DISC + 12);
    auto& button = node.Add<StageProgressButton>();
    cell.view = button;

    // Hangs from the left edge of the button and grows to the left, because its right end is the
    // pivot.
    const Builder line = node.Child("Line").Anchor(0, 0.5f).Pivot(1, 0.5f).At(-4, 0).Height(2);
    button.clearedCover = line;
    // The first stage has none before it, so its line has no length.
    button.firstClearedCoverWidth = 0;
    // Gives 112 - 52 - 20 = 40. Neighbouring buttons are 64 wide and leave 112 - 64 = 48 between
    // them, so the line has 4 free at either end.
    button.prevFirstClearedCoverWidth = STEP - DISC - 20;
    Shape& lineShape = Kit::Plate(line, Kit::LINE);

    const Builder circle = node.Child("Reached").Size(DISC, DISC).Inactive();
    Kit::Glow(circle, Kit::IVORY.WithAlpha(0.45f), 20);
    button.clearedCircle = Ext::Quelt3D::SharedStatus::Of(circle);

    Kit::Pill(node.Child("Disc").Size(DISC, DISC));
    button.picture = Kit::PictureSlot(node.Child("Picture").Size(DISC, DISC));
    button.button = Kit::Pressable(node, Shape::ROUND);

    // The highlight is put last under the button, so what must lie over it stands beside the button.
    const Builder marks = root.Child("Marks").Centre(0, 8).Size(DISC, DISC);
    const Builder badge = marks.Child("Badge").Centre(23, -17).Size(24, 24);
    Shape& badgeShape = Kit::Plate(badge, Kit::LINE, Shape::ROUND);
    button.basicStage =
        Kit::Label(badge.Child("Number").Fill(), Kit::NUMBER.Face(Engine::Font::SansSemiBold).Sized(14).Centred());

    const Builder boss = Kit::Pill(marks.Child("Boss").Centre(23, 19).Size(24, 24).Inactive());
    Kit::Icon(boss.Child("Piano").Size(14, 14), "piano", Kit::BRASS);
    // Type 0 shows no mark and type 1 the boss mark.
    button.indexableStageType.push_back(Kit::OneOf(node, {nullptr, boss}));

    button.stars = Kit::StarRow(marks.Child("Stars").CentreY(-44), 12);
    // Comes last, since painting uses the button's picture and number, which must be set by then.
    Colour(node, button, badgeShape, lineShape);
}

StageProgressSelection& BuildSelection(Builder node) {
    auto& selection = node.Size(STEP, STEP).Inactive().Add<StageProgressSelection>();
    selection.fx = node;
    // As large as the button's node, 52 + 12 = 64, so the ring leaves 6 free around the disc.
    Kit::Ring(node.Child("Ring").Size(DISC + 12, DISC + 12), Kit::BRASS, Shape::ROUND, 2.5f);
    return selection;
}

}  // namespace

StageProgressListView& BuildProgressStrip(Builder node) {
    // Starts at the full width of a card, which is the most the strip may take; FitStrip below
    // narrows it to its stages.
    auto& list = node.Size(STAGE_CARD_SIZE.x, PROGRESS_STRIP_HEIGHT).Add<StageProgressListView>();
    // The cells touch, as STEP already includes the space between discs. Five stages take 5 * 112
    // + 2 * 24 = 608.
    Kit::HorizontalList(node, list, {STEP, 0, {.left = END_MARGIN, .right = END_MARGIN}}, BuildStageButton);

    // Added after the list is set up, so that the ring is not one of its cells.
    const Builder selection = node.Child("Selection");
    list.selectedStage = BuildSelection(selection);
    list.maskElems = selection.Add<UI::SoftMaskElements>().WithWholeBranch();
    list.mask = Kit::FitStrip(node, list, STEP);
    return list;
}

}  // namespace Program
