// The popups that say what the membership gives.
#include "scenes/kit/kit.h"
#include "scenes/kit/price_labels.h"
#include "scenes/reward/reward_frame.h"
#include "scenes/shop/shop_parts.h"
#include "screens/shop/membership/vip_benefit_description_popup.h"
#include "screens/shop/membership/vip_detail_popup.h"

namespace Program {

using namespace Kit;
using ShopViews::Subscribe::BenefitDescriptionLabel;
using View::Pop::Content::VipBenefitDescriptionPopup;
using View::Pop::Content::VIPDetailPopup;

namespace {

// Sets the length of the emblem row and of both columns. Five emblems of 164 take 820 of the
// panel's 944 units before the gaps, so a sixth would not fit at this width.
constexpr int BENEFITS = 5;
constexpr float LINE_HEIGHT = 29;
constexpr Vec2 COLUMN_SIZE{424, 240};

// Both entries of indexableStates read their lists in the same order: index 0 shows the minus and
// mutes the words, index 1 shows the check and lights them. The two icons lie on the same spot, so
// the order of the pairs must stay in step.
BenefitDescriptionLabel& BuildLine(Builder node) {
    auto& line = node.Add<BenefitDescriptionLabel>();
    line.text = Label(node.Child("Text").FillX(32), BODY.Sized(17).Fitted());

    const Builder lacks = node.Child("Lacks").Left().Size(20, 20), has = node.Child("Has").Left().Size(20, 20);
    Icon(lacks, "minus", LINE);
    Icon(has, "check", GOOD);
    line.indexableStates = {OneOf(node, {lacks, has}), Tints(node, {line.text}, {MUTED.WithAlpha(0.6f), IVORY})};
    return line;
}

/// One side of the comparison: playing at all, and then each benefit. Gives its heading.
Engine::Text& BuildColumn(Builder node, Color color, std::vector<Ref<BenefitDescriptionLabel>>& lines) {
    for (int index = 0; index <= BENEFITS; ++index) {
        const float top = 54 + LINE_HEIGHT * static_cast<float>(index);
        lines.push_back(BuildLine(node.Child(std::to_string(index)).FillX(28, 28).Top(top).Height(LINE_HEIGHT)));
    }
    return Label(node.Child("Heading").FillX(28, 28).Top(14), NAME.Fitted().In(color));
}

}  // namespace

void BuildMembershipBenefitsPopup(Builder root) {
    auto& popup = root.Add<VipBenefitDescriptionPopup>();
    StandAlone(popup);

    const Builder panel = PopupPanel(root, popup, {944, 608});
    popup.title = Label(panel.Child("Title").FillX(40, 40).Top(22).Height(48), TITLE.Fitted());
    Flourish(panel.Child("Flourish").Top(76));
    popup.benefitsLabels = BuildBenefits(panel.Child("Benefits").FillX().Top(100).Height(136), BENEFITS, 164, 80);

    // The columns leave 944 - 2 * 40 - 2 * 424 = 16 units between them. They end at 256 + 240 =
    // 496, which keeps the panel's last 112 units for the button.
    const Builder free = Well(panel.Child("Free").Left(40).Top(256).Size(COLUMN_SIZE), CORNER);
    const Builder member = Card(panel.Child("Member").Right(40).Top(256).Size(COLUMN_SIZE), MEMBERSHIP_HUE);
    popup.freeText = BuildColumn(free, MUTED, popup.freeDescLabels);
    popup.prestigeText = BuildColumn(member, BRASS_LIGHT, popup.prestigeDescLabels);
    Ok(panel, popup);
}

void BuildMembershipDetailPopup(Builder root) {
    auto& popup = root.Add<VIPDetailPopup>();
    popup.forceBlind = true;

    const Builder panel = PopupPanel(root, popup, {944, 360});
    CloseCross(panel, popup);
    popup.benefitsLabels = BuildBenefits(panel.Child("Benefits").FillX().Top(80).Height(144), BENEFITS, 164, 88);

    const Builder offers = Row(panel.Child("Offers").FillX().Bottom(32).Height(TOUCH), 16);
    // The order of the names is the order of purchaseButtons, so a button's name is also its index
    // there.
    for (const char* name : {"0", "1", "2"})
        popup.purchaseButtons.push_back(BuyButton(offers.Child(name).Size(272, TOUCH)));
}

}  // namespace Program
