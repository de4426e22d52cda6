// The popups that offer a tour pack, and the one that hands it over.
#include "core/app/locale_text.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/price_labels.h"
#include "scenes/popups/priced_popups.h"
#include "scenes/reward/reward_frame.h"
#include "scenes/shop/shop_parts.h"
#include "screens/shop/benefits_priced_popup.h"
#include "screens/shop/passes/benefits_popup.h"
#include "screens/shop/passes/tour_pack_overview_popup.h"
#include "screens/shop/passes/tour_pass_popup.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program {

using namespace Kit;
using namespace View::Pop::Content;
using namespace View::Content::Lobby::SelectTourPageUnit;
using ShopViews::TourPass::TourPassButton;

namespace {

constexpr float PADDING = 40;
// Used for the question and for the reward, so the two popups show the same number of emblems.
constexpr int PACK_BENEFITS = 2;

/// What each emblem stands for on a pack, in the order of BenefitsLabel::Type. A pack frees the plays of its own
/// pieces alone, where a membership frees every play.
constexpr std::pair<int64_t, const char*> EMBLEM_NAMES[] = {
    {20000057, "Every stage\nunlocked"}, {20000056, "Every piece\nunlocked"}, {20000058, "Its pieces\nplay free"},
    {5009104, "A gift\nevery day"},      {5009105, "Experience\n+10%"},       {5009106, "Gold\n+10%"},
};

// Shared by the overview and the reward popup. The caller places and sizes the node, and the cover
// fills it.
SelectTourLabel& BuildCover(Builder node) {
    auto& cover = node.Add<SelectTourLabel>();
    cover.packImageCache = node.Add<Ext::Quelt3D::UI::SpritesComponent>().With("Pictures/tour/", {"first_recital"});
    // Made before the picture so that it lies beneath it, drawn in by 2 units so that its edge
    // does not show around the picture.
    Well(node.Child("Blank").Fill(2));
    cover.packImage = PictureSlot(node.Child("Picture").Fill());
    return cover;
}

// The title stops 200 units short of the right edge and the composer takes the last 188, which
// leaves 12 between them. Change the two numbers together, or long names will touch.
void BuildPieceCell(Builder root) {
    auto& label = root.Add<TourPackMusicInfoLabel>();
    label.musicName = Label(root.Child("Title").FillX(0, 200), NAME.Sized(23).Fitted());
    label.composerName = Label(root.Child("Composer").Right().Width(188), CAPTION.Right().Fitted());
    Divider(root.Child("Divider").FillX().Bottom());
    root.Add<TourPackMusicInfoCellView>().label = label;
}

/// Gives the row of the price.
Builder BuildPass(Builder card, TourPassButton& pass, Color hue) {
    // Sets the height and size for both passes, while the callers choose the side. Two cards of
    // 336 and two paddings of 40 leave 24 units between them in the panel's 776, and 148 + 360
    // ends 40 above its foot.
    Card(card.Top(148).Size(336, 360), hue);
    pass.passName = Label(card.Child("Name").FillX(20, 20).Top(24), TITLE.Sized(32).Fitted());
    pass.passAccess = Label(card.Child("Access").FillX(20, 20).Top(72), OVERLINE.Centred().Fitted().In(BRASS));
    pass.description =
        Label(card.Child("Description").FillX(20, 20).Top(104).Height(52), CAPTION.Centred().Wrapped().Fitted());

    const Builder row = PricePill(card);
    pass.price = Label(row.Child("Amount"), NUMBER.Fitted().In(BRASS_LIGHT));
    pass.button = Pressable(card);
    return row;
}

// Adds to the common card what belongs to the normal pass: an emblem, and a gold icon in front of
// the price. The button must be stored in the popup first, since BuildPass fills it in through
// that reference.
void BuildNormalPass(Builder card, TourPassPopup& popup) {
    popup.normalPass = card.Add<ShopViews::TourPass::NormalPassButton>();
    Icon(card.Child("Emblem").Top(176).Size(72, 72), "piano", BRASS);
    const Builder price = BuildPass(card, *popup.normalPass, TOUR);

    const Ref gold = Icon(Square(price.Child("Gold"), 26), "gold", Color::White()).GetNode();
    // The amount is already in the row when the icon is added, so the icon has to be moved ahead
    // of it.
    gold->MoveToFirst();
    // Index 0 shows the gold icon. Index 1 has no node, so the amount then stands alone.
    popup.normalPass->paymentIndex = OneOf(price, {gold, nullptr});
}

// Fills the room that the emblem takes on the normal pass with the days and two lines of text. The
// heading of the price goes through the same move to the front as the gold icon there.
void BuildMemberPass(Builder card, TourPassPopup& popup) {
    auto& pass = card.Add<ShopViews::TourPass::VIPPassButton>();
    popup.vipPass = pass;
    pass.priceHeadText = Label(BuildPass(card, pass, MEMBERSHIP_HUE).Child("Head"), CAPTION);
    pass.priceHeadText->GetNode().MoveToFirst();
    pass.days = Label(card.Child("Days").FillX(20, 20).Top(164), NAME.Centred().Fitted().In(BRASS_LIGHT));

    // Takes the pass's fields by reference and assigns them itself, so one call builds a row and
    // wires both of its labels. The second label is set in the smaller caption style.
    const auto line = [card](const char* name, float top, Ref<Engine::Text>& first, Ref<Engine::Text>& second) {
        const Builder row = TextRow(card.Child(name).FillX(20, 20).Top(top).Height(24), 6, 0.5f);
        first = Label(row.Child("First"), BODY.Sized(17).Fitted());
        second = Label(row.Child("Second"), CAPTION.Fitted());
    };
    // The first row ends at 208 + 24 = 232, so the second starts 4 units under it.
    line("Tours", 208, pass.allTour, pass.allTourUnlock);
    line("Tickets", 236, pass.unlimited, pass.musicPointText);
}

}  // namespace

void BuildPackOverviewPopup(Builder root) {
    constexpr float COVER = 304;

    auto& popup = root.Add<TourPackOverviewPopup>();
    popup.forceBlind = true;

    const Builder panel = PopupPanel(root, popup, {944, 544});
    popup.title = Label(panel.Child("Title").FillX(80, 80).Top(30).Height(48), TITLE.Fitted());
    Flourish(panel.Child("Flourish").Top(88));
    CloseCross(panel, popup);
    popup.tourPackLabel = BuildCover(panel.Child("Cover").Left(PADDING).Top(120).Size(COVER, COVER));

    // The left inset is the cover with a padding on either side: 304 + 2 * 40 = 384. With 40 on
    // the right, the list is 944 - 384 - 40 = 520 wide.
    const Builder pieces = panel.Child("Pieces").FillX(COVER + 2 * PADDING, PADDING).Top(120).Height(COVER);
    popup.tourPackInfoListView = pieces.Add<TourPackMusicInfoListView>();
    // The view is 304 high, which shows six rows of 50 and the first 4 units of a seventh. Longer
    // packs have to be scrolled.
    VerticalList(pieces, *popup.tourPackInfoListView, {.cellLength = 50, .spacing = 0}, &BuildPieceCell);

    const Builder ways = Row(panel.Child("Ways").FillX().Bottom(32).Height(TOUCH), 24);
    popup.subscribButton = AsCommon(OutlineButton(ways.Child("Subscribe").Size(320, TOUCH)));
    popup.tourPackPurchaseButton = BuyButton(ways.Child("Purchase").Size(320, TOUCH), BrassButton);
}

/// The question's rows come without words, so each emblem here carries its own name beneath it.
void BuildPackQuestionPopup(Builder root) {
    constexpr float SIDE = 72;
    constexpr float NAME_HEIGHT = 44;

    auto& popup = root.Add<View::Pop::BenefitsPricedPopup>();
    // The frame's "Benefits" node gets 72 + 44 + 16 = 132 units. The row inside it takes 116 at
    // the bottom, so 16 stay free above the emblems.
    const Builder row = BuildPricedFrame(root, popup).Child("Benefits").Height(SIDE + NAME_HEIGHT + 16);
    popup.benefitLabels =
        BuildBenefits(KeepSize(row).Child("Row").FillX().Bottom().Height(SIDE + NAME_HEIGHT), PACK_BENEFITS, 200, SIDE);

    // Lays six names over each other under every emblem and lets an index pick one. This runs
    // after BuildBenefits, because it extends the labels made there.
    for (const Engine::Ref<View::Content::Shop::BenefitsLabel>& label : popup.benefitLabels) {
        // Starts 6 units under the emblem, at 78. The label is 116 high, so a name has 38 units
        // for its two lines.
        const Builder names = Builder(label->GetNode()).Child("Names").Fill(0, SIDE + 6, 0, 0);
        std::vector<Engine::Ref<Engine::Node>> shown;
        for (const auto& [id, words] : EMBLEM_NAMES) {
            const Builder name = names.Child(std::to_string(id)).Fill();
            Label(name, CAPTION.Sized(15).Centred().Wrapped().Fitted(), Core::LocaleText::Get(id, words));
            // Keeps the order of EMBLEM_NAMES, since the position in this list is what the index
            // selects.
            shown.push_back(name);
        }
        // Appended, not assigned: BuildBenefit has already put the icon and its tint in this list,
        // and an assignment would drop them. All three follow the same index. Index 3, for
        // example, gives the gift icon, the brass tint and "A gift every day".
        label->benefitTypes.push_back(OneOf(names, shown));
    }
}

// The frame gives both the panel and its opening animation. The cover's spotlight joins that
// opening, while the benefits ease in with a delay of 0.3 seconds of their own.
void BuildPackRewardPopup(Builder root) {
    auto& popup = root.Add<BenefitsPopup>();
    const auto [panel, opening] = BuildRewardFrame(root, popup, {800, 544});
    StandAlone(popup);

    popup.packLabel = BuildCover(Spotlight(panel.Child("Cover").Left(80).Top(172).Size(216, 216), opening));
    // Begins 64 units right of the cover, which ends at 80 + 216 = 296, and is 800 - 360 - 40 =
    // 400 wide. Two benefits of 184 take 368 of that before the gap.
    const Builder benefits = EaseIn(panel.Child("Benefits").FillX(360, PADDING).Top(200).Height(160), {.delay = 0.3f});
    popup.labels = BuildBenefits(benefits, PACK_BENEFITS, 184, 104);
}

// Puts the two ways to play a tour side by side. Each helper adds its button to the card and
// stores it in the popup, so the popup has to exist before they run.
void BuildTourPassPopup(Builder root) {
    auto& popup = root.Add<TourPassPopup>();
    popup.forceBlind = true;

    const Builder panel = PopupPanel(root, popup, {776, 548});
    popup.title = Label(panel.Child("Title").FillX(80, 80).Top(30).Height(48), TITLE.Fitted());
    popup.msg = Label(panel.Child("Message").FillX(PADDING, PADDING).Top(96), CAPTION.Centred().Fitted());
    CloseCross(panel, popup);
    BuildNormalPass(panel.Child("Normal").Left(PADDING), popup);
    BuildMemberPass(panel.Child("Member").Right(PADDING), popup);
}

}  // namespace Program
