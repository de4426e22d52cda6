#pragma once

#include "server/game/player.h"

namespace Server {

/// One request, as its route sees it. Every reader refuses the request when the parameter is not what it should be.
class Call {
public:
    Call(World& world, const std::string& token, const Array& parameters, int64_t apiVersion);

    /// The owner of the access token. Refuses the request with `otherwise` when the token is nobody's.
    Player& Caller(Code otherwise = Code::InvalidToken);

    int64_t Id(size_t index) const;
    std::optional<int64_t> OptionalId(size_t index) const;
    std::vector<int64_t> Ids(size_t index) const;
    int Int(size_t index, int min, int max) const;
    bool Flag(size_t index) const;
    const std::string& Text(size_t index) const;

    /// A member of an enumeration that runs from 0 to `last`.
    template <class Enum>
    Enum Choice(size_t index, Enum last) const {
        return static_cast<Enum>(Int(index, 0, static_cast<int>(last)));
    }

    /// The server writes its few texts in English, whichever is asked for.
    void RequireLanguage(size_t index) const;
    void RequireApiVersion(size_t index) const;

    World& world;
    const std::string& token;

private:
    const Array& parameters_;
    int64_t apiVersion_;
    std::optional<Player> caller_;
};

enum class Access { Anyone, SignedIn };

/// A method of an API class. Its handler returns the reply's result.
struct Route {
    const char* method;
    size_t parameterCount;
    Value (*handler)(Call&);
    Access access = Access::SignedIn;
};

using Routes = std::vector<Route>;

// The ten API classes, each in its own source file.
Routes AccountRoutes();
Routes AppleRoutes();
Routes CollectionGameRoutes();
Routes LeagueRoutes();
Routes MusicRoutes();
Routes PianoInventoryRoutes();
Routes PlatformRoutes();
Routes PostboxRoutes();
Routes ShopRoutes();
Routes TourGameRoutes();

}  // namespace Server
