#include "net/api/api_invoke.h"

#include <array>
#include <vector>

#include "net/http/http_client.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json.h"
#include "platform/runtime/log.h"

using namespace Engine;
using Program::Core::Web::HttpClient;

namespace Program::Model::Service::Implement {

namespace {

using Receipts = std::vector<Shared<Domain::Entity::ItemTradeReceipt>>;

void ParseItemReceipt(const Receipts& receipts) {
    for (const auto& receipt : receipts) {
        if (!receipt) throw NullError("A receipt is null");
        ApiInvoke::GetHooks().addReward(receipt);
    }
}

void OnInvokeNewAccessToken(const Json& params) {
    HttpClient::SetAccessToken(params.At(0).ToString());
}

void OnInvokeChargeMusicPoint(const Json& params) {
    const int64_t amount = params.At(0).AsInt64();
    if (amount > 0) ApiInvoke::GetHooks().recordChargedTickets(amount);
}

void OnInvokeItemTradeReceipt(const Json& params) {
    ParseItemReceipt(FromJson<Receipts>(params));
}

void OnInvokeItemTradeReceiptList(const Json& params) {
    for (const Receipts& receipts : FromJson<std::vector<Receipts>>(params)) ParseItemReceipt(receipts);
}

void OnInvokeAvailableSeasonOff(const Json&) {
    ApiInvoke::GetHooks().markSeasonOff();
}

struct KnownInvoke {
    const char* name;
    void (*action)(const Json&);
    const char* logTag;
    bool always = false;

    HttpClient::InvokeListener Listener() const { return {this, &KnownInvoke::Run}; }

    void Run(const Json& params) const {
        try {
            action(params);
        } catch (const std::exception& error) {
            Log::Warning(Format("API_INVOKE:{0}:ERROR:{1}", logTag, error));
        }
    }
};

constexpr std::array INVOKES{
    KnownInvoke{"newAccessToken", &OnInvokeNewAccessToken, "NEW_ACCESS_TOKEN", /*always=*/true},
    KnownInvoke{"chargeMusicPoint", &OnInvokeChargeMusicPoint, "CHARGE_MUSIC_POINT"},
    KnownInvoke{"itemTradeReceipt", &OnInvokeItemTradeReceipt, "ITEM_TRADE_RECEIPT"},
    KnownInvoke{"itemTradeReceiptList", &OnInvokeItemTradeReceiptList, "ITEM_TRADE_RECEIPT_LIST"},
    KnownInvoke{"availableSeasonOff", &OnInvokeAvailableSeasonOff, "AVAILABLE_SEASON_OFF"},
};

}  // namespace

class ApiInvoke::_Singleton : public ISingleton {
public:
    void OpenSingleton() override {
        for (const KnownInvoke& invoke : INVOKES)
            HttpClient::RegistInvoke(invoke.name, invoke.Listener(), invoke.always);
    }

    void CloseSingleton() override {
        for (const KnownInvoke& invoke : INVOKES) HttpClient::UnregistInvoke(invoke.name, invoke.Listener());
    }
};

Shared<Core::ISingleton> ApiInvoke::NewSingleton() {
    return MakeShared<_Singleton>();
}

ApiInvoke::Hooks& ApiInvoke::GetHooks() {
    static Hooks hooks;
    return hooks;
}

}  // namespace Program::Model::Service::Implement
