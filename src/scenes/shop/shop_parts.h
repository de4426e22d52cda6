#pragma once

#include <vector>

#include "scenes/kit/lists.h"
#include "screens/shop/benefit_labels.h"

namespace Program::View::Content::Shop {
class GridListView;
class ProductListView;
namespace Subscribe {
class SubscribeListView;
}
}  // namespace Program::View::Content::Shop

namespace Program {

namespace ShopViews = View::Content::Shop;

/// The hue of all that is about the membership.
inline constexpr Engine::Color MEMBERSHIP_HUE = Engine::Color::Hex(0x44326e);

inline constexpr Engine::Vec2 OFFER_SIZE{248, 400};
inline constexpr float OFFER_SPACING = 16;

/// Makes `node` one row of offers, which `offer` builds on the slot "0" of each cell. `lead` units stay free before it.
void BuildOfferRow(Engine::Builder node, ShopViews::GridListView& list, float width, float lead, Engine::Recipe offer);
/// The pill at the foot of an offer's card. Gives the TextRow in it.
Engine::Builder PricePill(Engine::Builder card);

/// The benefit's round "Emblem" of that side at the top of the node, and its words in the room under it.
ShopViews::BenefitsLabel& BuildBenefit(Engine::Builder node, float side);
/// A centred row of `count` of them, each `width` units wide.
std::vector<Engine::Ref<ShopViews::BenefitsLabel>> BuildBenefits(Engine::Builder row, int count, float width,
                                                                 float side);

ShopViews::ProductListView& BuildProducts(Engine::Builder node);
ShopViews::Subscribe::SubscribeListView& BuildMemberships(Engine::Builder node);

void BuildMembershipBenefitsPopup(Engine::Builder root);
void BuildMembershipDetailPopup(Engine::Builder root);

void BuildPackOverviewPopup(Engine::Builder root);
void BuildPackQuestionPopup(Engine::Builder root);
void BuildPackRewardPopup(Engine::Builder root);
void BuildTourPassPopup(Engine::Builder root);

}  // namespace Program
