/*
 * Fills and opens a page that sets free play beside the membership. One table feeds both the row
 * of benefit labels and the comparison lines, so a new benefit needs only a new entry there. The
 * page changes the background while it is open, and the action run on closing is prepared
 * beforehand.
 */
#include "controllers/shop/membership_benefits.h"

#include "controllers/shop/shop_steps.h"
#include "controllers/without_top_bar.h"
#include "screens/shop/membership/vip_benefit_description_popup.h"

namespace Program::Presents::Helper {

using namespace ShopSteps;
using Engine::MakeShared;
using View::BackgroundAnimateImage;
using View::Pop::Content::VipBenefitDescriptionPopup;

namespace {

constexpr Phrase OK{10000, "OK_"};
constexpr Phrase TITLE{5009101, "PRESTIGE MEMBERSHIP_"};
constexpr Phrase FREE_COLUMN{5009107, "Free_"};
constexpr Phrase MEMBER_COLUMN{5009108, "Prestige_"};
constexpr Phrase FREE_TO_PLAY{5009109, "Free to Play_"};

struct MemberBenefit {
    BenefitsLabel::Type type;
    Phrase caption, description;
};

// The order here is the order of the labels and of the lines in both columns.
constexpr MemberBenefit BENEFITS[] = {
    {BenefitsLabel::Type::EverySongUnlock, {5009102, "ALL SONG\nUNLOCK_"}, {5009110, "All Song Unlock_"}},
    {BenefitsLabel::Type::UnlimitedMusicPoints, {5009103, "PLAY\nUNLIMITED_"}, {5009111, "Play Unlimited_"}},
    {BenefitsLabel::Type::DailyItemGifts, {5009104, "CLAIM\nDAILY ITEM_"}, {5009112, "Claim Daily Item_"}},
    {BenefitsLabel::Type::ExpBonus, {5009105, "EXP BONUS\n+10%_"}, {5009113, "Exp Bonus +10%_"}},
    {BenefitsLabel::Type::GoldBonus, {5009106, "GOLD BONUS\n+10%_"}, {5009114, "Gold Bonus +10%_"}},
};

using Line = VipBenefitDescriptionPopup::DescLabel;

// Both columns grow together, so that line n of one faces line n of the other. The member's side
// is always marked as a benefit; the caller chooses the mark for free play.
void AddComparison(VipBenefitDescriptionPopup::Params& p, const Phrase& description, Line::State forFree) {
    p.freeDescDatas.push_back(MakeShared<Line::ViewData>(description.Get(), forFree));
    p.prestigeDescDatas.push_back(MakeShared<Line::ViewData>(description.Get(), Line::State::BeneFit));
}

}  // namespace

void ShowMembershipBenefits() {
    const auto p = MakeShared<VipBenefitDescriptionPopup::Params>();
    p->btnOkText = OK.Get();
    p->foremost = true;
    p->title = TITLE.Get();
    p->freeText = FREE_COLUMN.Get();
    p->prestigeText = MEMBER_COLUMN.Get();

    // The one line marked as a benefit on both sides. With the five entries of the table, each
    // column has six lines beside five labels.
    AddComparison(*p, FREE_TO_PLAY, Line::State::BeneFit);
    for (const MemberBenefit& benefit : BENEFITS) {
        p->benefitsDatas.push_back(Benefit(benefit.type, benefit.caption.Get()));
        AddComparison(*p, benefit.description, Line::State::None);
    }

    // Built while the earlier background still stands; the page's own is set afterwards. Keep this
    // order.
    const Engine::Action onClosed = WithoutTopBar(RestoringBackground());
    BackgroundAnimateImage::SetBackground(BackgroundAnimateImage::Background::Benefits);
    View::Pop::Popup::Open("Content/VipBenefitDescriptionPopup", p, WhenClosed(onClosed));
}

}  // namespace Program::Presents::Helper
