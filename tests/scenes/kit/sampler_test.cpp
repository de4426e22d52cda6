/*
 * Places the kit's pieces on one stage page, fills them with sample data and takes one picture for
 * each test. The fixture owns the stage, the page node and the provider of difficulty names. The
 * list test builds its lists with the cell functions below as templates, then fetches them from
 * the stage by node name to bind numbers and scroll. The label and widget tests go through Put,
 * which builds a piece at fixed coordinates and returns it for its setters. After each picture a
 * few checks confirm what can be told without looking, such as a formatted time.
 */
#include <gtest/gtest.h>

#include "scenes/kit/kit.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/price_labels.h"
#include "support/core/number_list.h"
#include "support/scenes/stage.h"
#include "views/base/view_string.h"
#include "views/lists/cover_flow/base_cover_flow_cell_view.h"
#include "views/lists/cover_flow/base_cover_flow_list_view.h"
#include "views/lists/menus/base_menu_navigator.h"
#include "views/lists/menus/selective_navigator.h"
#include "views/lists/paging/base_page_list_view.h"
#include "views/lists/paging/base_page_scroller.h"

// Draws every list, widget and label of the kit into build/screens/, to be looked at.

namespace Kit {

namespace {

using namespace std::chrono_literals;
using DiffType = Common::DifficultLabel::DiffType;
using PriceType = Common::PurchaseLabel::PriceType;

// The members are initialised before the constructor body runs, so the stage and the page already
// exist when the provider is set. The provider is static state of ViewString, which is why the
// destructor has to take it back.
class Sampler : public testing::Test {
protected:
    using Texts = Program::View::ViewString<int64_t>;

    Sampler() {
        Texts::SetProvider([](int64_t key, const std::string&) {
            // Key 301 gives "Normal" and key 304 gives "Easy". A key outside 301 to 304 makes at()
            // throw instead of drawing a wrong name.
            return std::array{"Normal", "Technical", "Master", "Easy"}.at(key - 301);
        });
    }
    // Without this the provider would stay in place for tests that run later in the same process.
    ~Sampler() override { Texts::SetProvider({}); }

    /// Builds one widget with its top left corner at (x, y), and gives it ready to be filled.
    template <class Function, class... Arguments>
    auto& Put(float x, float y, Function build, Arguments... arguments) {
        // The build function has to return a reference to the widget. The reference is stripped
        // here so that a pointer to the widget can be declared and its address kept.
        std::remove_reference_t<std::invoke_result_t<Function, Builder, Arguments...>>* widget = nullptr;
        // Build must have run the callback by the time it returns, because the pointer is
        // dereferenced on the next line. The lambda may capture by reference for the same reason.
        Builder::Build("Widget", page, [&](Builder node) { widget = &build(node.Left(x).Top(y), arguments...); });
        return *widget;
    }

    // Declared before the page, which is built from it. Members are destroyed in reverse, so the
    // page reference also goes before the stage does.
    Testing::Stage stage;
    Ref<Engine::Node> page = stage.Build([](Builder) {});
};

// Template of a list row. The name and the score are fixed, and only the rank follows the number
// that the cell is given.
void BuildRow(Builder cell) {
    const Ref rank = Label(Panel(cell, 10).Child("Rank").Left(20), NUMBER.In(BRASS));
    Label(cell.Child("Name").FillX(76, 120), NAME.Fitted(), "Clara Wieck");
    Label(cell.Child("Score").Right(20), NUMBER.Right(), "943,210");
    // The reference is captured by value because the callback runs when numbers are bound, long
    // after this function has returned. Numbers count from 0, so number 11 is drawn as rank 12.
    cell.Add<Testing::NumberCell<>>().show = [rank](int number) { rank->SetText(std::to_string(number + 1)); };
}

// Used both for the tiles and for the pages of the book, so it fills whatever size its cell has
// instead of setting one.
void BuildTile(Builder cell) {
    const Ref name = Title(Card(cell, TOUR).Child("Name").Fill());
    cell.Add<Testing::NumberCell<>>().show = [name](int number) { name->SetText(std::to_string(number + 1)); };
}

// The cover flow needs its own cell base and controller, so the number cell is instantiated over
// them. No show callback is set, and the covers therefore all look alike.
void BuildCover(Builder cell) {
    using Base = Common::BaseCoverFlowCellView;
    cell.Add<Testing::NumberCell<Base, Base::CoverFlowController<Testing::Numbers, int>>>();
    // Face is looked up and not created, so it has to be in the cell by this point.
    PackCover(cell.Find("Face").Child("Pack"), 168).SetInfo({.tourPackType = Common::TourPackType::Extra});
}

TEST_F(Sampler, Lists) {
    using Plain = Testing::NumberList<>;
    using Paged = Testing::NumberList<Common::BasePageListView>;
    using Flow = Testing::NumberList<Common::BaseCoverFlowListView>;

    Builder::Build("Lists", page, [](Builder root) {
        const Builder rows = root.Fill().Child("Rows").Left(48).Top(24).Size(440, 300);
        // A view 300 high holds about five rows of 60, far fewer than the 40 bound below. That is
        // what makes the scrollbar appear.
        VerticalList(rows, rows.Add<Plain>(), {.cellLength = 60}, BuildRow);

        const Builder tiles = root.Child("Tiles").Left(48).Top(344).Size(440, 96);
        HorizontalList(tiles, tiles.Add<Plain>(), {.cellLength = 120}, BuildTile);

        const Builder pages = root.Child("Book").Right(48).Top(24).Size(560, 160);
        // With pages 400 long in a view 560 wide, 160 are left over, so the neighbouring pages can
        // be seen at the sides.
        PageList(pages, pages.Add<Paged>(), {.pageLength = 400, .spacing = 24}, BuildTile);

        const Builder flow = root.Child("Flow").Right(48).Top(248).Size(560, 190);
        CoverFlow(flow, flow.Add<Flow>(), {.itemLength = 176}, BuildCover);

        const Builder menu = root.Child("Menu").Left(48).Top(500).Width(440);
        auto& navigator = menu.Add<Common::BaseMenuNavigator>();
        navigator.baseSize = 104;
        MenuNavigator(menu, navigator, 3, [](Builder tab, int index) {
            // The index picks one of three names, so the count passed to MenuNavigator must not
            // exceed the array. Only tab 0 starts out selected.
            AsIndexable(Choice(tab, std::array{"Chopin", "Satie", "Grieg"}[index])).SetIndex(index == 0);
        });

        const Builder pager = root.Child("Pager").Right(48).Top(468).Size(560, 140);
        PageScroller(pager, pager.Add<Common::BasePageScroller>(), 3, [](Builder part, int index) {
            Title(Card(part.Child("Card").Fill(4), LEAGUE).Child("Name").Fill(), "Page " + std::to_string(index + 1));
        });
    });

    // Binding comes after the build, as the lists can be fetched by name only once their nodes
    // exist.
    stage.Get<Plain>("Rows").Bind(Testing::CountTo(40));
    stage.Get<Plain>("Rows").SetFocusAt(11);
    stage.Get<Plain>("Tiles").Bind(Testing::CountTo(9));
    stage.Get<Paged>("Book").Bind(Testing::CountTo(5));
    stage.Get<Paged>("Book").ToScroll(1, true);
    stage.Get<Flow>("Flow").Bind(Testing::CountTo(5));
    stage.Get<Flow>("Flow").ToScroll(2, true, true, true, true);
    stage.Get<Common::BasePageScroller>("Pager").ToScroll(1, 1);
    // Takes the same 5 and 1 as the book above, which has five pages and was scrolled to page 1.
    Put(728, 204, PageDots, 8).Reset(5, 1);

    stage.Shoot("kit-lists");
    EXPECT_TRUE(stage.IsShown("Rows/Scrollbar"));
    // Row 11 starts about 660 down a view of 300, so it can be shown only if SetFocusAt has
    // scrolled the list.
    EXPECT_TRUE(stage.IsShown("Rows/11"));
}

TEST_F(Sampler, MusicLabels) {
    auto& piece = Put(48, 24, PieceHeader);
    piece.SetComposerName("Ludwig van Beethoven");
    piece.SetTitle("Für Elise");
    piece.SetDifficult({{DiffType::Normal, 4}});

    auto& tabs = Put(576, 24, DifficultyTabs, 4, 128);
    tabs.Item(3)->SetState(Common::PlayCategoryButton::State::Locked);
    tabs.SetSelectedCategory(1);

    for (int type = 0; type < 4; ++type) {
        // Gives the four rings the values 2, 5, 8 and 11, spaced 56 apart, and passes true only
        // for the last.
        Put(592 + 56 * type, 104, DifficultyRing).SetDifficult(static_cast<DiffType>(type), 3 * type + 2, type == 3);
    }
    Put(840, 110, StarRow, 26, 5).SetCollected(3);
    // The tiers and the row of five stars share one corner, so they are drawn as a single piece.
    // The row is built within the call because the tiers need a reference to it.
    Put(48, 180, StarTiers).SetAchievePostProcess(Put(48, 180, StarRow, 60, 5), std::vector<uint32_t>{4, 2, 1});
    Put(580, 180, NowPlaying, 0).SetBgmText("Erik Satie", "Gymnopédie No. 1");
    Put(912, 340, PackCover, 176).SetInfo({});

    auto& profile = Put(48, 290, ComposerProfile);
    profile.SetComposerName("Pyotr Ilyich Tchaikovsky");
    profile.SetAge(1840, 1893);
    profile.SetEra("Romantic");
    profile.SetComposerStatText("Composer stat");
    profile.SetComposerStatPoint(12);
    profile.SetFromHead("From");
    profile.SetFromValue("Votkinsk, Russia");
    profile.SetActiveHead("Active");
    profile.SetActiveValue("Moscow and Saint Petersburg");
    profile.SetBiographyHead("Biography");
    profile.SetBiographyValue(
        "He trained for the civil service, left it for the new conservatory, and wrote the ballets, symphonies and "
        "small piano pieces that are still the first music that many children hear.");

    stage.Shoot("kit-music-labels");
    // The text is put together from the two numbers given to SetAge.
    EXPECT_EQ(stage.TextOf("Years"), "1840-1893");
}

TEST_F(Sampler, Widgets) {
    for (int icon = 0; icon < 5; ++icon) {
        auto& amount = Put(48 + 150 * icon, 40, Amount, NUMBER, 0);
        amount.SetIcon(icon);
        amount.SetText("12,400");
    }
    auto& count = Put(820, 40, CurrentOfMax, NUMBER, 0);
    count.SetCurrent("3");
    count.SetMax("12");

    for (const int urgent : {0, 1}) {
        auto& timer = Put(48 + 150 * urgent, 120, Countdown, NUMBER.Sized(17).In(MUTED), 0);
        timer.SetPaintFormat("{1:D2}:{2:D2}:{3:D2}");
        // 15'120 seconds are 4 hours and 12 minutes, which the format above turns into 04:12:00.
        // The urgent timer gets 59, so its hours and minutes are zero.
        timer.SetData(nullptr, Common::TimerLabel::Type::Decrease, urgent ? 59 : 15'120);
        timer.SetState(static_cast<Common::TimerLabel::State>(urgent));
    }
    auto& ago = Put(348, 120, TimeAgo, CAPTION);
    ago.SetTimeHoursFormat("{1} hours ago");
    // On the same scale 11'000 is a little over three hours, so the hours format is the one set
    // here.
    ago.SetData(nullptr, Common::TimerLabel::Type::Increase, 11'000);
    Put(498, 120, MemberBadge).SetLabel("Prestige");

    auto& status = Put(680, 114, StatusPill);
    status.SetHead("Tickets");
    status.SetText("8");
    status.SetStatusVisible(true);
    Put(980, 132, SlidingMarker, BRASS);

    const Common::PurchaseLabel::Data gold{.priceType = PriceType::Gold, .price = 1500};
    // Shows a price in a currency, where the gold price names none.
    const Common::PurchaseLabel::Data store{
        .purchaseType = Common::PurchaseLabel::PurchaseType::Iap, .currency = "USD", .price = 5};
    Put(48, 210, BuyButton, OutlineButton).SetButton({gold, "Buy"});
    Put(312, 210, BuyButton, PlainButton).SetButton({store});
    Put(576, 210, BuyButton, BrassButton).SetButton({gold, "Upgrade"});
    // Has the same content as the button to its left, so the picture shows the enabled and the
    // disabled look side by side.
    auto& tooDear = Put(840, 210, BuyButton, BrassButton);
    tooDear.SetButton({gold, "Upgrade"});
    tooDear.SetIsInteractable(false);

    Put(48, 310, PricedButton, BrassButton, "Play").iconLabel->SetText("1");
    Put(312, 310, BeckoningButton, "Next").SetFx(true);

    using Comment = Common::AdditionalCommentPlayer::CommentData;
    // A single shared object fills both places in the list below. Its quantity goes into the
    // format, giving +1200 before any digit grouping.
    const auto bonus = Engine::MakeShared<Comment>(Comment{.format = "+{0}", .head = "Piano bonus", .quantity = 1200});
    auto& comments = Put(600, 380, RisingComments);
    comments.Setup({bonus, bonus}, 0.5f, 0, "{0}");
    comments.Play();

    stage.Shoot("kit-widgets");
    // This is the text of the first timer, the one that was given 15'120.
    EXPECT_EQ(stage.TextOf("Time"), "04:12:00");
}

}  // namespace

}  // namespace Kit
