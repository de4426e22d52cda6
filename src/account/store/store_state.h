#pragma once

#include <string>
#include <unordered_map>

#include "account/store/product_lists.h"

// For the store's own source files.
namespace Program::Model::Service::Content {

class Store::_Singleton : public ISingleton {
public:
    /// A product that is sold for real money, and the call that redeems its receipt.
    struct IapInfo {
        Engine::Shared<IapProduct> product;
        Api::Http::Handle (*applyCommand)(int64_t shopId, const std::string& transactionId, const std::string& receipt,
                                          Api::Http::Callback<> callback) = nullptr;
    };

    InAppCashList inAppCashProducts;
    SubscriptionList subscriptionProducts;
    TicketList ticketProducts;
    GameMoneyList gameMoneyProducts;
    GameItemList gameItemProducts;
    std::vector<Engine::Shared<Domain::Asset::ResetData>> resetPrices;  ///< By ascending code.
    int64_t remainDaysForInteractableMs = 0;

    std::unordered_map<std::string, IapInfo> skuFromIapInfos;
    bool isProcessingIap = false;

    void OpenSingleton() override;

    /// Takes the prices from the phone's store, or from the sheets while that is unavailable.
    void ResetIapPrices();
};

}  // namespace Program::Model::Service::Content
