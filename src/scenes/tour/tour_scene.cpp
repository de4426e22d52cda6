/*
 * Builds the node tree of the tour scene and wires it together. BuildTourPlay puts TourPlayView on
 * the root, then points the references held by the view and its TourMainPage at the widgets it
 * creates. BuildCards and BuildStarCount each return the component that the page has to refer to.
 * RegisterTourScene hands the builder over under the scene's name.
 */
#include "scenes/tour/tour_scene.h"

#include "platform/engine/scene/scenes.h"
#include "scenes/kit/common_button.h"
#include "scenes/kit/composer_cards.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/widgets.h"
#include "scenes/tour/progress_strip.h"
#include "scenes/tour/stage_card.h"
#include "screens/tour/tour_main_page.h"
#include "screens/tour/tour_play_view.h"

namespace Program {

using Engine::Builder;
using View::Content::TourPlayView;
using View::Content::TourPlay::TourMainPage;
using View::Content::TourPlay::TourPlayUnit::TourScrollView;

namespace {

constexpr float TAB_WIDTH = 128;

TourScrollView& BuildCards(Builder node) {
    auto& list = node.Add<TourScrollView>();
    // The width has to be that of the cell which BuildStageCard lays out. BuildTourPlay gives the
    // arrows the same one.
    Kit::CardList(node, list, list.touchLocks, STAGE_CARD_SIZE.x, BuildStageCard);
    return list;
}

View::Common::CurrentMaxTextLabel& BuildStarCount(Builder node) {
    Kit::Icon(node.Child("Star").Left().Size(22, 22), "star", Kit::BRASS);
    return Kit::CurrentOfMax(node.Child("Count").Fill(30, 0, 0, 0), Kit::NUMBER.Sized(19));
}

void BuildTourPlay(Engine::SceneBuilder& scene) {
    const Builder root = scene.Root("TourPlay");
    auto& view = root.Add<TourPlayView>();
    const Builder screen = Kit::ScreenRoot(root, view);

    const Kit::HeaderParts header = Kit::PageHeader(screen);
    view.backButton = header.back;
    view.title = header.title;
    header.node.Find("Title").Width(344);

    const Builder main = screen.Child("MainPage").Fill();
    auto& page = main.Add<TourMainPage>();
    view.mainPage = page;

    // These stand in the header, which stays while the page is shown anew for each difficulty.
    page.categories = Kit::DifficultyTabs(header.node.Child("Tabs").Right(Kit::MARGIN - 14), 4, TAB_WIDTH).categories;
    // Four tabs of 128 take 512 units, so the count starts 512 beyond the margin, to the left of
    // them. A change in the number of tabs has to be made here too.
    page.currentMax = BuildStarCount(header.node.Child("Stars").Right(Kit::MARGIN + 4 * TAB_WIDTH).Size(116, 32));

    const Builder area = main.Child("Stages").Fill(0, Kit::TOP_BAR_HEIGHT + Kit::HEADER_HEIGHT - 8, 0, 0);
    view.listCanvasGroup = area.Add<Engine::GroupAlpha>();

    // Holds the cards at its top, 392 units high, and the progress strip at its bottom, with 4
    // units to spare between them.
    const Builder body = Kit::FadeIn(area.Child("Body").FillX().Height(STAGE_CARD_SIZE.y + PROGRESS_STRIP_HEIGHT + 4));
    const Builder cards = body.Child("Cards").FillX().Top().Height(STAGE_CARD_SIZE.y);
    page.tourScrollView = BuildCards(cards);
    page.stageProgressListView = BuildProgressStrip(body.Child("Progress").Bottom());

    page.arrowL = Kit::CardArrow(cards, /*isNext=*/false, STAGE_CARD_SIZE.x);
    page.arrowR = Kit::CardArrow(cards, /*isNext=*/true, STAGE_CARD_SIZE.x);
}

}  // namespace

void RegisterTourScene() {
    Engine::Scenes::Register("TourPlay", &BuildTourPlay);
}

}  // namespace Program
