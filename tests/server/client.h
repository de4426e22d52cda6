#pragma once

#include "server/protocol/crypto.h"
#include "server/protocol/value.h"

namespace Testing {

using Server::Array;
using Server::Value;

struct Exchange {
    int status = 0;  ///< 0 when no whole answer came.
    std::string body, serverName;
};

struct Reply {
    /// The receipts that were pushed, as in "3x1:marbleCollect".
    std::vector<std::string> Receipts() const;

    int code = 0;  ///< 0 when no whole answer came.
    Value result;
    Array pushes;
};

/// Speaks the game's protocol over HTTP, and keeps the access token that it is pushed.
class Client {
public:
    explicit Client(int port);

    Exchange Get(const std::string& path) const;
    Exchange Post(const std::string& path, const std::string& body) const;

    Reply Send(const std::string& route, const Array& parameters = {});
    /// The result of a call that must succeed.
    Value Ask(const std::string& route, const Array& parameters = {});

    /// Signs up as a guest and logs in.
    void SignUp(const std::string& nickname);
    /// Returns the user.
    Value LogIn();

    /// The text of everything that the game loads of a player, fetched without logging in again.
    std::string Progress();

    int port;
    Server::Envelope envelope{"velmarto-dev-key"};
    std::string token, userId, password;
    int64_t user = 0;
};

}  // namespace Testing
