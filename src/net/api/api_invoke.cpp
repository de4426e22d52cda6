/*
 * Connects the names of server pushes to small handlers through one constant table, which is
 * registered with HttpClient when the singleton opens and removed when it closes. Each handler
 * reads its values from the JSON parameters and either stores the new access token or calls a
 * hook. Parse errors are logged in KnownInvoke::Run instead of reaching the HTTP client.
 */
#include "net/api/api_invoke.h"

#include <array>
#include <vector>

#include "net/http/http_client.h"
#include "platform/runtime/json.h"
#include "platform/runtime/log.h"

using namespace Engine;
using Program::Core::Web::HttpClient;

namespace Program::Model::Service::Implement {

namespace {

using Receipts = std::vector<Shared<Domain::Entity::ItemTradeReceipt>>;

void ParseItemReceipt(const Receipts& receipts) {
    for (const auto& receipt : receipts) {
        // Rewards before the null receipt are already queued by then: from a, null, b only a is
        // added.
        if (!receipt) throw NullError("A receipt is null");
        ApiInvoke::GetHooks().addReward(receipt);
    }
}

void OnInvokeNewAccessToken(const Json& params) {
    HttpClient::SetAccessToken(params.At(0).ToString());
}

void OnInvokeChargeMusicPoint(const Json& params) {
    const int64_t amount = params.At(0).AsInt64();
    // Keeps the hook's promise that the amount is more than 0.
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

    // Holds the address of this entry, so the entry must outlive its registration; those in
    // INVOKES have static storage.
    HttpClient::InvokeListener Listener() const { return {this, &KnownInvoke::Run}; }

    void Run(const Json& params) const {
        try {
            action(params);
        } catch (const std::exception& error) {
            Log::Warning(std::string(logTag) + error.what());
        }
    }
};

constexpr std::array INVOKES{
    KnownInvoke{"newAccessToken", &OnInvokeNewAccessToken, "API_INVOKE:NEW_ACCESS_TOKEN:ERROR:", /*always=*/true},
    KnownInvoke{"chargeMusicPoint", &OnInvokeChargeMusicPoint, "API_INVOKE:CHARGE_MUSIC_POINT:ERROR:"},
    KnownInvoke{"itemTradeReceipt", &OnInvokeItemTradeReceipt, "API_INVOKE:ITEM_TRADE_RECEIPT:ERROR:"},
    KnownInvoke{"itemTradeReceiptList", &OnInvokeItemTradeReceiptList, "API_INVOKE:ITEM_TRADE_RECEIPT_LIST:ERROR:"},
    KnownInvoke{"availableSeasonOff", &OnInvokeAvailableSeasonOff, "API_INVOKE:AVAILABLE_SEASON_OFF:ERROR:"},
};

}  // namespace

class ApiInvoke::_Singleton : public ISingleton {
public:
    void OpenSingleton() override {
        // The reference matters: a copy would hand the listener an address that dies with the loop
        // step.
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
    // Built on the first call, so hooks can be set before the singleton opens.
    static Hooks hooks;
    return hooks;
}

}  // namespace Program::Model::Service::Implement
