/*
 * Sends the four purchase calls. Diamonds and subscriptions carry a store transaction and its
 * receipt; tickets and gold need only the id of the shop entry.
 */
#include "net/api/shop.h"

#include "net/api/call.h"

namespace Program::Model::Service::Api::Http {

Handle Shop::buyDiamond(int64_t shopId, const std::string& transactionId, const std::string& receipt,
                        Callback<> callback) {
    // The transaction id and the receipt are both strings, so only their order tells the server
    // which is which.
    return Call<Command::OnResponse>(CLASSNAME, "buyDiamond", Params(shopId, transactionId, receipt), callback);
}

Handle Shop::buySubscription(int64_t shopId, const std::string& transactionId, const std::string& receipt,
                             Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "buySubscription", Params(shopId, transactionId, receipt), callback);
}

Handle Shop::buyTicket(int64_t shopId, Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "buyTicket", Params(shopId), callback);
}

Handle Shop::buyGold(int64_t shopId, Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "buyGold", Params(shopId), callback);
}

}  // namespace Program::Model::Service::Api::Http
