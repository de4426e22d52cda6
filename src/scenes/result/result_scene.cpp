/*
 * Builds the scene that shows how a piece went: a result page with stars, score and statistics,
 * and a mission page with a verdict and its conditions. One clip, "Reveal", drives the result
 * page. The builders receive it and add their keys and marks, and the marks call back into the
 * view, the statistics and the star sequencer. The mission page stays out of that clip, because
 * its verdicts have opening clips of their own. The header has to be built before the result page,
 * which writes into the view's composer.
 */
#include "scenes/result/result_scene.h"

#include "core/app/locale_text.h"
#include "platform/engine/scene/scenes.h"
#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/kit/widgets.h"
#include "scenes/result/celebration.h"
#include "scenes/result/result_widgets.h"
#include "scenes/tour/stage_card.h"
#include "screens/result/result_view.h"
#include "toolkit/tasks/progress_timer.h"

namespace Program {

using namespace Celebration;
using namespace View::Content::Result;
using Engine::Builder;
using Engine::Clip;
using Ext::Quelt3D::UI::NumberTextAnimController;
using Ext::Quelt3D::UI::PercentTextAnimController;
using View::Content::ResultView;

namespace {

constexpr int64_t MARVELLOUS_TEXT = 81001;
constexpr int64_t EXCELLENT_TEXT = 81002;
constexpr int64_t GOOD_TEXT = 81003;
constexpr int64_t FAIR_TEXT = 81004;
constexpr int64_t MISS_TEXT = 81005;
constexpr int64_t ACCURACY_TEXT = 82001;
constexpr int64_t MAX_COMBO_TEXT = 82002;
constexpr int64_t NEW_RECORD_TEXT = 14004005;
constexpr int64_t REACHED_TEXT = 14001009;
constexpr int64_t CLEARED_TEXT = 14004006;

/// When each step of the presentation begins, in seconds.
struct At {
    static constexpr float TOP_INFO = 0;
    // The fifth star starts at 0.45 + 4 * 0.22 = 1.33 seconds, when the score has already begun to
    // count.
    static constexpr float STARS = 0.45f, STAR_STEP = 0.22f;
    // The difference of 1.3 seconds is also the duration of the score's counter, so a change to
    // either value changes how fast it counts.
    static constexpr float SCORE = 1.2f, SCORE_COUNTED = 2.5f;
    // The rows have counters of 0.7 seconds, so the judgements are done at 2.3 and the summary at
    // 2.8, just before a new record is stamped.
    static constexpr float STATISTICS = 1.3f, JUDGEMENTS = 1.6f, SUMMARY = 2.1f;
    static constexpr float NEW_RECORD = 2.85f;
    // The stamp of a new record ends at 2.85 + 0.3 = 3.15, so control is given back right after
    // it, while its last sparks still fly.
    static constexpr float END = 3.2f;
};

// Both pages have their verdict in a column at the left, and a panel at the right.
constexpr float COLUMN_WIDTH = 560;
constexpr float PANEL_WIDTH = 432;
constexpr float PANEL_PADDING = 32;

// Puts the counter and its timer on one node and the text in a child. The counter type is a
// parameter so that a percentage gets the same wiring as a plain number.
template <class Counter = NumberTextAnimController>
Counter& BuildCounter(Builder node, const Kit::TextLook& look, float seconds) {
    auto& counter = node.Add<Counter>();
    counter.textNumb = Kit::Label(node.Child("Value").Fill(), look, "0");
    counter.timer = node.Add<Ext::Quelt3D::ProgressTimer>();
    counter.timer->duration = seconds;
    counter.useComma = 3;
    counter.autoUpdate = true;
    return counter;
}

void BuildStars(Builder node, ResultPage& page, Clip& clip) {
    constexpr int COUNT = 5;
    constexpr float SIDE = 76, STEP = 84;

    page.stars = node.Add<View::Common::Stars>();
    page.starSequencer = node.Add<StarSequencer>();
    for (int index = 0; index < COUNT; ++index) {
        const Builder slot = node.Child("Star" + std::to_string(index)).Size(SIDE, SIDE);
        // Centres the row: (COUNT - 1) / 2 is 2, so the five slots lie at -168, -84, 0, 84 and
        // 168.
        slot.CentreX(STEP * (static_cast<float>(index) - (COUNT - 1) / 2.0f));
        Kit::Icon(slot.Child("Empty").Fill(), "star", Kit::LINE);

        const Builder earned = slot.Child("Earned").Fill().Inactive();
        // The clip scales this child and not Earned, so the sparks, which also hang under Earned,
        // are not scaled along. While Earned is inactive neither can be seen, although the clip
        // has keys for all five stars.
        const Builder shape = earned.Child("Shape").Fill();
        Kit::Glow(shape.Child("Glow").Size(44, 44), Kit::BRASS.WithAlpha(0.3f), 64);
        Kit::Picture(shape.Child("Picture").Fill(), "result/star");

        const float time = At::STARS + At::STAR_STEP * static_cast<float>(index);
        Stamp(clip, shape, time, 2.2f);
        Sparks(clip, earned, time + 0.1f, SIDE);
        // The index is captured by value, because the loop is long over when the mark fires.
        clip.Mark(time, [sequencer = page.starSequencer, index] { sequencer->OnPlay(index); });

        auto& star = slot.Add<View::Common::Star>();
        star.fx = earned;
        page.stars->stars.push_back(star);
    }
}

void BuildNewRecord(Builder node, ResultPage& page, Clip& clip) {
    // The page holds the outer node, which stays inactive until it is switched on. The clip
    // animates only what lies inside, so its keys run without a record too, but show nothing.
    page.newRecord = node.Inactive();
    Sparks(clip, node, At::NEW_RECORD + 0.1f, 130);

    const Builder seal = node.Child("Seal").Fill();
    Kit::Glow(seal.Child("Glow").Fill(8), Kit::BRASS.WithAlpha(0.35f), 56);
    seal.Child("Face")
        .Fill()
        .Add<Engine::Shape>()
        .SetRadius(Engine::Shape::ROUND)
        .SetGradient(Kit::BRASS_LIGHT, Kit::BRASS_DARK);
    Kit::Label(seal.Child("Label").Fill(), Kit::BUTTON.In(Kit::INK),
               Core::LocaleText::Get(NEW_RECORD_TEXT, "NEW RECORD"));
    Stamp(clip, seal, At::NEW_RECORD);
}

void BuildBonuses(Builder node, ResultView& view, ResultPage& page) {
    const Kit::TextLook look = Kit::CAPTION.Fitted();

    page.pianoObject = Kit::PianoPicture(node.Child("Piano").CentreX(-180).Size(84, 84));
    page.pianoBonus = Kit::Label(node.Child("PianoBonus").CentreX(-68).Size(120, 52), look);

    // The disc is handed to the view's composer and not to the page, so `view.composer` must
    // already be set when this runs.
    view.composer->composerStat = LevelDisc(node.Child("Level").CentreX(68), Kit::BRASS);
    page.statBonus = Kit::Label(node.Child("StatBonus").CentreX(178).Size(120, 52), look);

    page.commentPlayer = Kit::RisingComments(node.Child("Comments").CentreY(-24));
}

Statistics& BuildStatistics(Builder node, Clip& clip) {
    constexpr float ROW_HEIGHT = 44, COUNT_SECONDS = 0.7f;

    auto& panel = Kit::Panel(node).Add<Statistics>();
    float top = 20;
    // Each call takes the next 44 units, so the five judgements start at 20, 64, 108, 152 and 196.
    // `name` is both the node's name and the fallback for its text. The row gets references to the
    // title, the number and the counter, which the statistics need to fill and start it.
    const auto addRow = [&]<class Counter = NumberTextAnimController>(Statistics::AnimateNumberText& row,
                                                                      const char* name, int64_t text,
                                                                      Engine::Color color) -> Counter& {
        const Builder line = node.Child(name).FillX(PANEL_PADDING, PANEL_PADDING).Top(top).Height(ROW_HEIGHT);
        top += ROW_HEIGHT;

        auto& counter = BuildCounter<Counter>(line, Kit::NUMBER.Sized(23).Right(), COUNT_SECONDS);
        row.title =
            Kit::Label(line.Child("Title").Fill(), Kit::BODY.Sized(20).In(color), Core::LocaleText::Get(text, name));
        row.text = counter.textNumb;
        row.controller = counter;
        return counter;
    };

    addRow(panel.marv, "Marvellous", MARVELLOUS_TEXT, Kit::BRASS);
    addRow(panel.excl, "Excellent", EXCELLENT_TEXT, Kit::NORMAL);
    addRow(panel.good, "Good", GOOD_TEXT, Kit::GOOD);
    addRow(panel.fair, "Fair", FAIR_TEXT, Kit::MUTED);
    addRow(panel.miss, "Miss", MISS_TEXT, Kit::WARNING);

    Kit::Divider(node.Child("Divider").FillX(PANEL_PADDING, PANEL_PADDING).Top(top + 10));
    // Five rows bring `top` to 240, which puts the divider at 250 and the accuracy at 260. The
    // combo then ends at 348, 20 units above the panel's lower edge.
    top += 20;
    // The counter type has to be named in the call, because no argument lets the compiler deduce
    // it.
    addRow.operator()<PercentTextAnimController>(panel.acc, "Accuracy", ACCURACY_TEXT, Kit::IVORY).decimalCount = 2;
    addRow(panel.maxcomb, "Combo", MAX_COMBO_TEXT, Kit::IVORY);

    Arrive(clip, node, At::STATISTICS, {32, 0});
    clip.Mark(At::TOP_INFO, {&panel, &Statistics::Ready})
        .Mark(At::JUDGEMENTS, {&panel, &Statistics::Play1})
        .Mark(At::SUMMARY, {&panel, &Statistics::Play2});
    return panel;
}

ResultPage& BuildResultPage(Builder node, ResultView& view, Clip& clip) {
    auto& page = node.Add<ResultPage>();
    const Builder column = node.Child("Verdict").Left(Kit::MARGIN).FillY().Width(COLUMN_WIDTH);

    const Builder stars = column.Child("Stars").Top(200).Size(COLUMN_WIDTH, 80);
    BuildStars(stars, page, clip);
    Arrive(clip, stars, At::TOP_INFO + 0.1f);

    const Builder score = column.Child("Score").Top(296).Size(COLUMN_WIDTH, 112);
    const Builder figure = score.Child("Figure").Fill();
    page.score = BuildCounter(figure, Kit::FIGURE.Sized(92).Centred().Fitted(), At::SCORE_COUNTED - At::SCORE);
    // The fade starts 0.15 seconds before the counting, so the figure can already be read in part
    // when its digits begin to move.
    Arrive(clip, score, At::SCORE - 0.15f);
    Pulse(clip, figure, At::SCORE_COUNTED, 1.07f);

    BuildNewRecord(column.Child("NewRecord").Top(420).Size(184, 36), page, clip);

    const Builder bonuses = column.Child("Bonuses").Bottom(56).Size(COLUMN_WIDTH, 84);
    BuildBonuses(bonuses, view, page);
    Arrive(clip, bonuses, At::TOP_INFO + 0.2f);

    page.statistics =
        BuildStatistics(node.Child("Statistics").Right(Kit::MARGIN).Top(144).Size(PANEL_WIDTH, 368), clip);
    return page;
}

/// A ring with an icon, over a word.
Engine::Text& BuildVerdict(Builder node, std::string_view icon, Engine::Color color, bool celebrates) {
    // The clip belongs to the verdict itself and the node starts inactive, so the flourish plays
    // when the page picks this verdict.
    Clip& clip = Opening(node.Fill().Inactive());

    const Builder place = node.Child("Emblem").CentreY(-4).Size(168, 168);
    // The rays must be made before the seal, or they would cover it. At 400 units they reach well
    // beyond the emblem's 168.
    if (celebrates) {
        Rays(Kit::FadeIn(place.Child("Rays").Size(400, 400), 0.15f));
        Sparks(clip, place, 0.15f, 180);
    }
    const Builder seal = Seal(place.Child("Seal").Fill(), color);
    Kit::Icon(seal.Child("Icon").Size(72, 72), icon, color);
    Stamp(clip, seal, 0.02f);

    const Builder word = node.Child("Word").FillX().CentreY(-148);
    Engine::Text& label = Kit::Label(word, Kit::DISPLAY.Sized(64).Centred().In(color));
    Arrive(clip, word, 0.2f);
    return label;
}

MissionPage& BuildMissionPage(Builder node) {
    auto& page = node.Inactive().Add<MissionPage>();

    const Builder column = node.Child("Verdict").Left(Kit::MARGIN).FillY().Width(COLUMN_WIDTH);
    const Builder failed = column.Child("Failed"), cleared = column.Child("Cleared");
    // The label of a failure is kept by the page and gets no text here, while the other verdict
    // has a fixed text and needs no reference.
    page.failed = BuildVerdict(failed, "close", Kit::WARNING, false);
    BuildVerdict(cleared, "trophy", Kit::BRASS, true).SetText(Core::LocaleText::Get(CLEARED_TEXT, "Cleared"));
    // Index 0 is the failure and index 1 the success. The tints of the rows below keep the same
    // order, with the warning colour first.
    page.clearOrFail = Kit::OneOf(column, {failed, cleared});

    const Builder panel = node.Child("Summary").Right(Kit::MARGIN).Top(224).Size(PANEL_WIDTH, 256);
    const Builder inside =
        Kit::EaseIn(Kit::Panel(panel), {.delay = 0.1f, .from = {32, 0}}).Child("Inside").Fill(PANEL_PADDING);
    page.tourText = Kit::Overline(inside.Child("Tour").FillX().Top());

    const Builder heading = Kit::TextRow(inside.Child("Heading").FillX().Top(20).Height(48), 14);
    page.stageText = Kit::Heading(heading.Child("Stage"));
    page.resultText = Kit::Label(heading.Child("Result"), Kit::HEADING.In(Kit::MUTED));

    Kit::Divider(inside.Child("Divider").FillX().Top(82));
    page.condition = BuildMissionPanel(inside.Child("Mission").FillX().Top(102));
    // BuildMissionPanel has to fill `objects` beforehand, since the loop dresses only the rows
    // that exist by now.
    for (const auto& row : page.condition->objects) {
        row->indexableCheck.push_back(Kit::Tints(inside, {row->condition}, {Kit::WARNING, Kit::IVORY}));
        // The goal comes first, so a bare slash would read as a fraction upside down.
        row->currentMax->defaultSlash = Core::LocaleText::Get(REACHED_TEXT, "/");
    }
    return page;
}

void BuildButtons(Builder page, ResultView& view) {
    view.nextButton = Kit::AsCommon(Kit::BrassButton(page.Child("Next").Right(Kit::MARGIN).Bottom(40)));
    // The button starts locked, so that the result can't be left before the mark at the end of the
    // reveal calls SetInteracables.
    view.nextButton->SetInteractable(false);
    view.skipButton = SkipButton(page.Child("Skip").Right(Kit::MARGIN + 240).Bottom(40));
}

void BuildResult(Engine::SceneBuilder& scene) {
    const Builder root = scene.Root("Result");
    auto& view = root.Add<ResultView>();
    const Builder page = Kit::ScreenRoot(root, view).Child("Page").Size(1136, 640);

    // The player is not told to play by itself, unlike those made by Opening, and is handed to the
    // view.
    view.anim = root.Add<Engine::ClipPlayer>();
    Clip& clip = view.anim->Add("Reveal");

    const Builder header = page.Child("Piece").Left(Kit::MARGIN + 8).Top(32).Size(584, 128);
    view.composer = Kit::PieceHeader(header);
    Arrive(clip, header, At::TOP_INFO, {-24, 0});

    view.result = BuildResultPage(page.Child("ResultPage").Fill(), view, clip);
    view.mission = BuildMissionPage(page.Child("MissionPage").Fill());
    BuildButtons(page, view);

    clip.Mark(At::TOP_INFO, {&view, &ResultView::OnStartPlayTopInfo})
        .Mark(At::STARS, {&view, &ResultView::OnStartPlayStar})
        .Mark(At::SCORE, {&view, &ResultView::OnStartPlayScore})
        .Mark(At::STATISTICS, {&view, &ResultView::OnStartPlayStatistics})
        .Mark(At::NEW_RECORD, {&view, &ResultView::OnStartPlayNewRecord})
        .Mark(At::END, {&view, [&view] { view.SetInteracables(true); }});
    // Puts the nodes at their first keys, so that what is yet to fade in isn't seen fully drawn
    // beforehand. It has to come last, because keys added after it would not be applied.
    clip.Apply(0);
}

}  // namespace

void RegisterResultScene() {
    Engine::Scenes::Register("Result", &BuildResult);
}

}  // namespace Program
