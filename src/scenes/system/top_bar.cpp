/*
 * Builds the bar with the player's profile on the left and three currency pills on the right. A
 * starter component goes into the scene, and only its creation builds the bar, under the node of
 * the foreground system canvas. A single AccountLabel on the bar's root is passed through the
 * helpers, which fill its fields with the labels, buttons and status switches they create. The
 * currency pills share one template, which hands its label back through a reference and returns
 * the button.
 */
#include "scenes/system/top_bar.h"

#include "core/scene/force_awake_component.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/league_widgets.h"
#include "scenes/kit/price_labels.h"
#include "screens/labels/profile_label.h"
#include "screens/labels/stat_label.h"
#include "screens/top_bar/account_label.h"
#include "screens/top_bar/top_view.h"
#include "views/overlays/system_canvases.h"

namespace Program {

using namespace View::Common;
using Engine::Builder;
using Engine::Ref;
using View::SharedStatus;

namespace {

constexpr float SIDE_MARGIN = 24;
// Exactly what the three pills and the gaps between them take up: 184 + 168 + 144 + 2 * 12 = 520.
// Change it together with any of those widths.
constexpr float CURRENCIES_WIDTH = 520;
constexpr float MEDAL_SIDE = 44;
// Taken off the top and bottom of the touch area, so the visible pill is 18 lower than the area
// that reacts.
constexpr float PILL_INSET = 9;

/// An icon and its "Amount" in a pill, before a brass plus. The whole height of the bar answers a press.
template <class Label>
Ref<Engine::Button> CurrencyPill(Builder node, float width, std::string_view icon, Ref<Label>& label) {
    const Builder pill = Kit::Pill(node.Size(width, Kit::TOUCH).Child("Pill").Fill(0, PILL_INSET, 0, PILL_INSET));
    // The 34 on the right keep the number clear of the plus, which takes up 12 + 16 = 28 from that
    // edge.
    const Builder amount = pill.Child("Amount").Fill(10, 0, 34, 0);
    // The component type follows from the field that the caller passes in, and the field is set
    // here because the return value is the button.
    label = amount.Add<Label>();
    Kit::IconText(amount, {icon}, Engine::Color::White(), Kit::NUMBER.Sized(18).Fitted());
    Kit::Icon(pill.Child("Plus").Right(12).Size(16, 16), "plus", Kit::BRASS);

    const Kit::ButtonParts parts = Kit::Pressable(node, Engine::Shape::ROUND);
    // "Light" exists only once the node has been made pressable. It is cut down to the pill's
    // outline, since it would otherwise light up the whole touch area.
    node.Find("Light").Fill(0, PILL_INSET, 0, PILL_INSET);
    Kit::Shield(node);
    return parts;
}

void BuildTickets(Builder node, AccountLabel& account) {
    account.ticket = node.Add<ChargableTicketLabel>();
    // Fills in the ticket's `label` as well, which is dereferenced right below, so this call has
    // to come first.
    account.ticketButton = CurrencyPill(node, 184, "ticket", account.ticket->label);

    ClockedIconLabel& label = *account.ticket->label;
    // The path depends on the names "Pill" and "Amount" given in CurrencyPill; a rename there must
    // be repeated here.
    const Builder clock = node.Find("Pill/Amount").Child("Clock");
    label.clock = Kit::Label(clock, Kit::NUMBER.Sized(16).In(Kit::MUTED));
    label.clockBase = SharedStatus::Of(clock);
    // Index 0 shows the clock muted and index 1 in the colour for good.
    label.clockStatus = {Kit::Tints(node, {label.clock}, {Kit::MUTED, Kit::GOOD})};
}

// The icon and the text each get a status of their own, so one can be hidden while the other
// stays.
StatLabel& BuildStat(Builder node) {
    auto& stat = Kit::TextRow(node.Height(32), 5).Add<StatLabel>();
    const Builder icon = Kit::Square(node.Child("Icon"), 18);
    Kit::Icon(icon, "note", Kit::BRASS);
    stat.icon = SharedStatus::Of(icon);

    const Builder text = node.Child("Text");
    stat.text = Kit::Label(text, Kit::NUMBER.Sized(17).In(Kit::BRASS));
    stat.textStatus = SharedStatus::Of(text);
    return stat;
}

/// The league's medal, and a plain portrait until there is one.
LeagueTierObject& BuildTier(Builder node) {
    const Builder portrait = Kit::Pill(node.Child("Portrait").Fill(3));
    Kit::Icon(portrait.Child("Icon").Size(22, 22), "person", Kit::MUTED);

    LeagueTierObject& tier = Kit::Medal(node, MEDAL_SIDE);
    // Looks at the medal's sprite and not at a tier value, so the portrait gives way exactly when
    // there is a picture to cover it. The captures are references that outlive this function's
    // locals.
    Kit::KeepUp(node, [portrait = Ref(portrait.GetNode()), medal = tier.medalImage] {
        portrait->SetActive(!medal->GetSprite());
    });
    return tier;
}

void BuildProfile(Builder row, AccountLabel& account) {
    account.profile = Kit::TextRow(row, 14).Add<ProfileLabel>();
    account.profile->leagueTierObject = BuildTier(Kit::Square(row.Child("Tier"), MEDAL_SIDE));
    account.profile->nickname = Kit::Label(row.Child("Nickname"), Kit::BODY.Sized(20).Literal().Fitted());
    account.statLabel = BuildStat(row.Child("Stat"));
    // Hidden at first, so that no badge shows before membership is known.
    account.vipLabel = Kit::MemberBadge(row.Child("Member").Inactive());
}

void BuildTopBar(Builder root) {
    auto& view = root.Fill().Inactive().Add<TopView>();
    const Builder bar = Kit::FadeIn(Kit::SafeArea(root).Child("Bar").FillX().Top().Height(Kit::TOP_BAR_HEIGHT));

    // It reaches past the safe area to the screen's edges.
    constexpr float OVERHANG = -400;
    // Only the left, top and right sides overhang; the lower edge stays level with the bar.
    Kit::Plate(bar.Child("Ink").Fill(OVERHANG, OVERHANG, OVERHANG, 0), Engine::Color::Hex(0x080b18, 0.92f));

    auto& account = root.Add<AccountLabel>();
    view.accountLabel = account;
    // The right inset is 520 + 2 * 24 = 568: the currencies, their margin to the edge, and the
    // same margin again between them and the profile.
    BuildProfile(bar.Child("Profile").Fill(SIDE_MARGIN, 0, CURRENCIES_WIDTH + 2 * SIDE_MARGIN, 0), account);

    const Builder row = Kit::Row(bar.Child("Currencies").Right(SIDE_MARGIN).FillY().Width(CURRENCIES_WIDTH), 12, 1);
    BuildTickets(row.Child("Tickets"), account);
    account.gameMoneyButton = CurrencyPill(row.Child("Gold"), 168, "gold", account.gameMoney);
    account.inAppCashButton = CurrencyPill(row.Child("Diamonds"), 144, "diamond", account.inAppCash);
}

// Delays the building until the component is created. The bar needs the foreground canvas as its
// parent, and the instance is used without a test for null, so the system canvases must be built
// by then.
class TopBarStarter : public Engine::Component {
protected:
    void WhenCreated() override {
        Builder::Build("Bars", View::ForegroundSystemCanvas::Instance()->GetNode(), [](Builder bars) {
            bars.Fill().Add<ForceAwakeComponent>();
            BuildTopBar(bars.Child("TopBar"));
        });
    }
};

}  // namespace

// Adds just the starter; no part of the bar exists when this returns.
void AddTopBar(Engine::SceneBuilder& scene) {
    scene.Root("TopBarStarter").Add<TopBarStarter>();
}

}  // namespace Program
