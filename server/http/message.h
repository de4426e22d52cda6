#pragma once

#include <string>

namespace Server {

/// What the server calls itself in its Server header, and so the one name in the manifest's list of CDNs.
inline constexpr char SERVER_NAME[] = "velmarto-local";

struct HttpRequest {
    bool isPost = false;
    std::string path;   ///< Decoded, without the query.
    std::string token;  ///< The access token's header; empty when there is none.
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string serverName = SERVER_NAME;
    bool cutShort = false;  ///< The connection breaks half way through the body.
};

}  // namespace Server
