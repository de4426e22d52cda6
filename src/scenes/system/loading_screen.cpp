/*
 * Builds the loading screen: a basic page with the concert stage, a league page with a ranking
 * table, and a label about the piece to be played. BuildLoadingScreen creates them in that order
 * under one root, stores each in the LoadingView and adds the clips that fade the whole. Both
 * pages get their gauge from BuildProgress, which fills in the fields of their common base. The
 * root, the league page and the label start inactive, so the view has to switch on what it needs.
 */
#include "scenes/system/loading_screen.h"

#include "platform/engine/animation/clip_player.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/league_widgets.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/option_glyphs.h"
#include "scenes/title/concert_stage.h"
#include "screens/loading/league_loading_page.h"
#include "screens/loading/loading_view.h"
#include "screens/ranking/league/league_ranking_label.h"
#include "toolkit/graphics/optimized_filled_image.h"
#include "toolkit/graphics/simple_gauge.h"

namespace Program {

using namespace View::Content::Loading;
using Engine::Builder;
using Engine::Easing;

namespace UI = Ext::Quelt3D::UI;

namespace {

constexpr float FADE_SECONDS = 0.4f;
// Ten rows of 48 fill the table exactly: 544 - 52 - 12 = 480. More rows, or higher ones, need a
// taller panel.
constexpr int RANKING_ROWS = 10;
constexpr float GAUGE_WIDTH = 360;
/// The middle of the column that holds the game's name, or the piece's.
constexpr float LEFT_COLUMN = -316;

// Puts the gauge and the image it fills on the same node, so a caller only has to place that node.
UI::SimpleGauge& Gauge(Builder node, Engine::Color color) {
    auto& gauge = node.Add<UI::SimpleGauge>();
    gauge.image = node.Add<UI::OptimizedFilledImage>();
    gauge.image->SetColor(color);
    return gauge;
}

/// A string that is drawn taut from the left, with the progress in words under it. Gives the spark at its end.
Builder BuildProgress(Builder node, BaseLoadingPage& page) {
    page.loadingBase = node.Size(GAUGE_WIDTH, 3);

    const Builder track = node.Child("Track").Fill();
    Kit::Plate(track, Kit::LINE);
    page.gaugeBgBase = track;

    // Holds the glow, the string and the spark, so the page can switch the moving part off and
    // leave the track.
    const Builder fill = node.Child("Fill").Fill();
    page.gaugeFXBase = fill;
    // Reaches 2 units beyond the string above and below, which makes a soft band 7 high around a
    // line of 3.
    page.gaugeGlowFX = Gauge(fill.Child("Glow").Fill(0, -2, 0, -2), Kit::BRASS.WithAlpha(0.16f));
    const Builder string = fill.Child("String").Fill();
    page.gaugeFX = Gauge(string, Kit::BRASS);

    // A point without size at the left end of the string, handed to the gauge as its tail. The
    // spark and its core are children of it, so they go wherever it goes.
    const Builder tail = string.Child("Tail").Anchor(0, 0.5f).Size(0, 0);
    const Builder spark = tail.Child("Spark").Size(14, 14);
    Kit::Glow(spark, Kit::BRASS_LIGHT.WithAlpha(0.7f), 18);
    Kit::Plate(tail.Child("Core").Size(7, 7), Kit::IVORY, Engine::Shape::ROUND);
    page.gaugeFX->tail = View::SharedStatus::Of(tail);

    const Builder words = node.Child("Progress").FillX().CentreY(-32);
    page.loadingText = Kit::Label(words, Kit::NUMBER.Sized(17).Centred().In(Kit::MUTED));
    page.loadingTextBase = words;
    return spark;
}

BasicLoadingPage& BuildBasicPage(Builder root) {
    // The artwork lies outside the page, which goes at once when the screen starts to fade out.
    const Builder stage = root.Child("Stage");
    // Made after the stage, so the gauge and the notice lie over the artwork.
    const Builder node = root.Child("BasicPage").Fill();
    auto& page = node.Add<BasicLoadingPage>();
    BuildConcertStage(stage, page);

    const Builder area = Kit::SafeArea(node);
    const Builder spark = BuildProgress(area.Child("Loading").Centre(LEFT_COLUMN, -96), page);
    // Swells the spark to one and a half times its size and back within a second. The last key
    // equals the first, so the loop has no jump. The page gets the node that carries the player,
    // to control the pulse.
    area.Add<Engine::ClipPlayer>().Add("Pulse").Loop().Scale(
        spark, {{0, 1}, {0.5f, 1.5f, Easing::InOut}, {1, 1, Easing::InOut}});
    page.loadingGaugeTailAnimBase = area;

    const Builder notice = area.Child("Notice").Left(Kit::MARGIN).Bottom(16).Width(640);
    Kit::Label(notice, Kit::CAPTION.Sized(14), "© The Velmarto authors");
    page.copyBase = notice;
    return page;
}

// Uses the same gauge as the basic page but drops the returned spark, so it does not pulse here.
// The picture gives up its proportions to cover any screen.
LeagueLoadingPage& BuildLeaguePage(Builder node) {
    auto& page = node.Fill().Inactive().Add<LeagueLoadingPage>();
    Kit::Picture(node, "background/league").SetKeepsAspect(false);
    BuildProgress(node.Child("Loading").Centre(LEFT_COLUMN, -168), page);

    const Builder table = Kit::Panel(node.Child("Ranking").Centre(216, 0).Size(608, 544));
    const Builder titles = table.Child("Titles").FillX(24, 24).Top(8).Height(48);
    page.rankTitle = Kit::Overline(titles.Child("Rank").Left().Width(80));
    page.playerAndPrincipalsTitle = Kit::Overline(titles.Child("Player").Left(88).Width(280));
    page.scoreTitle = Kit::Label(titles.Child("Score").Right().Width(160), Kit::OVERLINE.Right());

    const Builder rows = Kit::Column(table.Child("Rows").Fill(12, 52, 12, 12), 0);
    // The rows share one name, so a row is known by its place in labels.
    for (int i = 0; i < RANKING_ROWS; ++i) page.labels.emplace_back(Kit::LeagueRow(rows.Child("Row").Size(584, 48)));
    return page;
}

// Centred on the same column as the gauges. At 408 wide it ends at -316 + 204 = -112, and the
// league table starts at 216 - 304 = -88, so 24 units stay between them.
LoadingPlayInfoLabel& BuildPlayInfo(Builder node) {
    auto& info = node.Centre(LEFT_COLUMN, 40).Size(408, 320).Inactive().Add<LoadingPlayInfoLabel>();
    Kit::Picture(node.Child("Emblem").Top().Size(88, 88), "title/emblem");
    info.composerName = Kit::Label(node.Child("Composer").FillX().Top(112), Kit::OVERLINE.Centred().Fitted());
    info.musicName =
        Kit::Label(node.Child("Piece").FillX().Top(136).Height(104), Kit::TITLE.Sized(44).Wrapped().Fitted());
    info.difficultyLabel = Kit::DifficultyPill(node.Child("Difficulty").Top(252));

    info.options = Kit::OptionGlyphs(node.Child("Options").Top(300).Size(280, 24), info);
    return info;
}

}  // namespace

// The order of the three parts is their order in depth: the league page covers the basic one, and
// the label about the piece lies over both.
void BuildLoadingScreen(Builder root) {
    auto& view = root.Fill().Inactive().Add<View::Common::LoadingView>();
    view.basicLoadingPage = BuildBasicPage(root);
    view.leagueLoadingPage = BuildLeaguePage(root.Child("LeaguePage"));
    view.playInfoLabel = BuildPlayInfo(root.Child("PlayInfo"));

    // One alpha on the root fades the pages and the label together. It must be set before the
    // clips are added, since they are bound to it.
    view.canvasGroup = root.Add<Engine::GroupAlpha>();
    auto& player = root.Add<Engine::ClipPlayer>();
    player.Add("FadeIn").Fade(*view.canvasGroup, {{0, 0}, {FADE_SECONDS, 1}});
    player.Add("FadeOut").Fade(*view.canvasGroup, {{0, 1}, {FADE_SECONDS, 0, Easing::InOut}});
    view.animBase = root;
}

}  // namespace Program
