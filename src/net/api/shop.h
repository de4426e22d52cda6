/*
 * Declares the purchase calls. Their callbacks get the handler without a result, so it alone tells
 * whether a purchase succeeded.
 */
#pragma once

#include "net/api/endpoint.h"

namespace Program::Model::Service::Api::Http {

/// Purchases. The goods come as invokes.
class Shop {
public:
    // Names the API class in each request.
    static constexpr const char* CLASSNAME = "Shop";

    static Handle buyDiamond(int64_t shopId, const std::string& transactionId, const std::string& receipt,
                             Callback<> callback);
    static Handle buySubscription(int64_t shopId, const std::string& transactionId, const std::string& receipt,
                                  Callback<> callback);
    static Handle buyTicket(int64_t shopId, Callback<> callback);
    static Handle buyGold(int64_t shopId, Callback<> callback);
};

}  // namespace Program::Model::Service::Api::Http
