#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/store/store.h"
#include "core/domain/analytics_types.h"
#include "core/domain/play_types.h"
#include "flow/item_image_type.h"
#include "platform/runtime/routine.h"
#include "views/popups/priced_popup.h"
#include "views/widgets/additional_comment_player.h"

namespace Program::Model::Service::Content {
class Music;
class Piano;
class TourPackage;
}  // namespace Program::Model::Service::Content

namespace Program::View::Content::Shop {
struct SmallProductViewData;
class SmallProductViewDatas;
namespace Subscribe {
class SubscribeViewDatas;
}
}  // namespace Program::View::Content::Shop

namespace Program::Presents::Helper {

/// The shop, which opens over any present; and the purchases, adverts and reward popups, which other screens use
/// without it. Every callback may be empty.
class ShopController {
public:
    /// Numbered as the shop's tabs are.
    enum class Category { Subscription, Ticket, GameMoney, InAppCash, Default = Ticket };
    /// Chooses the words and the sound of a reward popup.
    enum class RewardSituation { Purchased, Reward, LeagueReward, StageClear, Achievement, Ads };
    using ItemImageType = Helper::ItemImageType;

    using Action = Engine::Action;
    using Text = const std::string&;
    using Store = Model::Service::Content::Store;
    using PurchaseResult = Store::PurchaseResult;
    using PaymentType = Store::PaymentType;
    using ItemCategoryType = Store::ItemCategoryType;
    using GainSourceType = Store::GainSourceType;
    using Package = Engine::Shared<Model::Service::Content::TourPackage>;
    /// What follows a question's OK. It is given the question.
    using NextFlow = Engine::Delegate<void(const Engine::Ref<View::Pop::Popup>&)>;

    // The shop itself: shop_controller.cpp.

    /// Closes an earlier shop first. `doneCallback` runs when the shop closes, provided that it had loaded.
    static void Open(Category selectedCategory, Action doneCallback = {}, Action loadedDoneCallback = {});
    /// An open shop only switches its tab: that gives false, and neither callback is ever called.
    static bool OpenOrSelectCategory(Category selectedCategory, Action doneCallback = {},
                                     Action loadedDoneCallback = {});
    static void Close();
    static bool IsOpened();
    /// A shop that is still loading will open on it.
    static void SetCategory(Category category);
    /// By the name of a tab's node.
    static void SetCategoryWithViewString(Text name);

    // Its rows: shop_rows.cpp.

    /// Rebuilds the three currency tabs from the store's lists and the loaded pictures.
    static void ResetViewDatas();
    static void ResetViewTicketDatas();
    static void ResetViewGameMoneyDatas();
    static void ResetViewInAppCashDatas();
    static void ResetViewSubscriptionDatas();
    static void UpdateAdTicketImage();
    /// Each is null for a category whose rows are of the other kind.
    static Engine::Shared<View::Content::Shop::SmallProductViewDatas> GetSmallViewDatas(Category category);
    static Engine::Shared<View::Content::Shop::Subscribe::SubscribeViewDatas> GetTourPassViewDatas(Category category);

    // Buying: shop_purchases.cpp.

    /// Buys that row of the tab that is shown.
    static void OnBuy(int index);
    static void ItemInitiatedCheckout(const Engine::Shared<Store::IapProduct>& product);

    /// The loading indicator shows from the beginning to the end, but for the popups of the results in between.
    static void BeginIapGeneric();
    static void ProcessIapResultGeneric(PurchaseResult ret, const Engine::Shared<Store::IapProduct>& product,
                                        Engine::Delegate<void(Store::PurchaseProcessingSignal)> signal);
    static void EndIapGeneric();

    static void ShowBuyResultGeneric(PurchaseResult ret, RewardSituation sit,
                                     const Engine::Shared<Store::Product>& product, Action doneCallback, bool openShop);

    // Questions and refusals: shop_dialogs.cpp.

    static void ShowQueryPurchaseGeneric(const Engine::Shared<Store::BasicProduct>& product, NextFlow nextFlow);
    static void ShowQueryBasicPurchasePopup(ItemCategoryType category, Text productName, int backgroundType,
                                            PaymentType paymentType, int price, NextFlow nextFlow);
    static void ShowQueryInAppPurchasePopup(ItemCategoryType category, Text productName, int backgroundType,
                                            Text currency, Text priceStr, NextFlow nextFlow);
    static void ShowQueryPurchasePopupGeneric(ItemCategoryType category, Text productName, int backgroundType,
                                              View::Pop::PricedPopup::Type type, int iconType, int price, Text currency,
                                              Text priceStr, NextFlow nextFlow);
    static void ShowQueryTourPackPurchasePopup(ItemCategoryType category, Text productName, int backgroundType,
                                               PaymentType paymentType, int price, const Package& package,
                                               NextFlow nextFlow);

    /// That of NotEnoughMoney is a format for the currency's name.
    static std::string GetGenericErrorString(PurchaseResult ret);
    static std::string GetGenericErrorString(PurchaseResult ret, bool& handled);

    /// With `openShop` the answer leads to the shop; if that has to open, `callback` waits until it has closed.
    /// An empty `button` gives the usual text.
    static void ShowNotEnoughMoneyPopupGeneric(Text format, PaymentType pay, Action callback = {}, bool openShop = true,
                                               Text button = {});
    static void ShowNotEnoughMoneyPopupGeneric(Text message, Category cat, Action callback = {}, bool openShop = true,
                                               Text button = {});
    static std::string GetNotEnoughMoneyButton(Category cat);
    static Category ToCategoryWithPayment(PaymentType pay);

    static void ShowPurchaseErrorPopupGeneric(Text message, Action callback);
    static void ShowUnhandledPurchaseErrorPopupGeneric(Text message, Text reason, Action callback);

    // A ticket for an advert: shop_adverts.cpp.

    using AdsRow = Engine::Shared<View::Content::Shop::SmallProductViewData>;
    using AdPlatformType = Model::Domain::Type::AdPlatformType;

    /// `nextFlow` must release the question. When there is no advert to offer it is given none.
    static void ShowQueryAdsGeneric(const AdsRow& adsViewData, NextFlow nextFlow);
    /// Asks at once, and then in every frame until an advert is ready or the time is up.
    static Engine::Routine AdsWaitReady(float waitSec, Engine::Delegate<void(bool ready)> callback);
    static void StartAdsFlow(const AdsRow& adsViewData, Action nextFlow);
    static void ApplyAdsReward(const AdsRow& adsViewData, AdPlatformType platformType, Action nextFlow);
    static void AdsUnableFail(Text reason, Model::Domain::Type::Analytics::ViewedContentType contentType,
                              AdPlatformType platformType);

    // The reward queue: reward_pass.cpp.

    /// Credits and shows the queued rewards one by one, or joins the pass that is doing so. `endCallback` runs when the
    /// queue is empty, which may be at once, and never after a soft restart.
    static void PopRewards(Action endCallback = {});

    // The reward popups: reward_popups.cpp. Each calls back when it has closed, or at once if it cannot be shown.

    struct RewardPatternData {
        Model::Domain::Type::PatternType type;
        int64_t id;
    };

    struct RewardTexts {
        std::string title, message, okText;
        int titlePos = 0;
    };

    /// `amount` includes the quantities of the comments.
    static void ShowRewardPopupGeneric(std::optional<GainSourceType> source, RewardSituation situation,
                                       ItemImageType itemType, uint32_t amount,
                                       View::Common::AdditionalCommentPlayer::Comments additionalComments,
                                       Action callback);
    static void ShowRewardPatternPopupGeneric(RewardSituation situation,
                                              const Engine::Shared<Model::Service::Content::Music>& music,
                                              const std::vector<RewardPatternData>& patterns, Action callback);
    static void ShowRewardPianoPopupGeneric(RewardSituation situation,
                                            const Engine::Shared<Model::Service::Content::Piano>& piano,
                                            Action callback);
    static void ShowRewardTourPackPopupGeneric(RewardSituation situation, const Package& pack, Action callback);
    static void ShowRewardVipPopupGeneric(RewardSituation situation,
                                          const Engine::Shared<Store::SubscriptionProduct>& vipProduct,
                                          Action callback);

    /// Both also play the popup's sound.
    static RewardTexts InitRewardPopupGenericDatas(RewardSituation situation, std::optional<ItemImageType> itemType);
    static RewardTexts InitLeagueRewardPopupGenericDatas(std::optional<GainSourceType> source);
};

}  // namespace Program::Presents::Helper
