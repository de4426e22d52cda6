#pragma once

#include <string>
#include <vector>

#include "net/sign_in/login_types.h"
#include "platform/runtime/json_value.h"
#include "platform/runtime/shared.h"

namespace SNS {

/// What a channel knows the player by. Each channel can keep one in the credential store, between runs.
class LoginToken {
public:
    using Tokens = std::vector<std::string>;

    static constexpr const char* DEFAULT_TYPE = "DEFAULT";

    /// An empty token, which is not valid.
    explicit LoginToken(ChannelType channelType) : channelType_(channelType) {}

    /// Null without a user id or without tokens.
    static Engine::Shared<LoginToken> Create(ChannelType channelType, std::string userId, Tokens tokens,
                                             std::string tokenType, bool cache);
    /// Null when the channel has none.
    static Engine::Shared<LoginToken> CreateFromCache(ChannelType channelType);
    static bool HasCache(ChannelType channelType);
    static void DeleteCache(ChannelType channelType);

    /// Whether it exists and holds a token text.
    static bool IsValid(const Engine::Shared<LoginToken>& token) { return token && token->GetTokenCount() > 0; }

    /// An empty value keeps the present one.
    void Exchange(std::string userId, std::string tokenType, Tokens tokens, bool cache);
    /// False, with nothing changed, when the channel has no cached token.
    bool RestoreFromCache();

    ChannelType GetChannelType() const { return channelType_; }
    const std::string& GetUserId() const { return userId_; }
    const std::string& GetTokenType() const { return tokenType_; }
    int GetTokenCount() const { return static_cast<int>(tokens_.size()); }
    /// Empty outside the array.
    std::string GetToken(int index) const;
    const Tokens& GetTokens() const { return tokens_; }

    /// These show how many token texts there are, never the texts.
    Engine::Json Describe() const;
    std::string ToString() const;

private:
    void WriteToCache() const;

    ChannelType channelType_;
    std::string userId_, tokenType_;
    Tokens tokens_;
};

}  // namespace SNS
