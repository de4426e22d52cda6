/*
 * Holds a player's token in memory and can keep a copy in the credential store, spread over
 * entries for the user id, the type, the count and each token text. The cache calls start with
 * OpenCache, which first moves over what the preferences still hold. The count tells how many
 * numbered entries belong to a token, so it is read before they are erased. Commit then writes the
 * changes as one.
 */
#include "net/sign_in/login_token.h"

#include <set>

#include "platform/engine/storage/preferences.h"
#include "platform/runtime/format.h"
#include "platform/services/credentials.h"

using namespace Engine;

namespace SNS {

namespace {

/// The names of one channel's entries.
struct Entries {
    std::string base;

    std::string User() const { return base + ".user"; }
    std::string Type() const { return base + ".type"; }
    std::string Count() const { return base + ".count"; }
    std::string Token(int index) const { return Format("{0}.{1}", base, index); }

    /// Those that hold a text, when there are `count` tokens.
    std::vector<std::string> Texts(int count) const {
        // The count is left out, as it is stored as a number and handled apart. With base "x" and
        // two tokens the names are x.user, x.type, x.0 and x.1.
        std::vector<std::string> names{User(), Type()};
        for (int i = 0; i < count; ++i) names.push_back(Token(i));
        return names;
    }
};

// Stored tokens are found by these names, so changing one would lose the tokens saved under it.
const char* BaseName(ChannelType channelType) {
    switch (channelType) {
        case ChannelType::None: return "sns.channel.temp.logintoken";
        case ChannelType::Apple: return "sns.channel.apple.logintoken";
        case ChannelType::Facebook: return "sns.channel.google.logintoken";  // The name that stored data has.
    }
    return "sns.channel.unknown.logintoken";
}

/// Moves a token that an earlier version left in the preferences. They keep it until the credential store has it.
void Migrate(const Entries& entries) {
    std::vector<std::string> texts = entries.Texts(Preferences::GetInt(entries.Count()));
    // A missing entry must not be copied as if it held a text.
    std::erase_if(texts, [](const std::string& name) { return !Preferences::Has(name); });
    if (texts.empty() && !Preferences::Has(entries.Count())) return;

    // A token already in the credential store is the one to keep; the old one is then only
    // deleted.
    if (!Credentials::Has(entries.User())) {
        for (const std::string& name : texts) Credentials::SetString(name, Preferences::GetString(name));
        Credentials::SetInt(entries.Count(), Preferences::GetInt(entries.Count()));
        if (!Credentials::Commit()) return;
    }

    for (const std::string& name : texts) Preferences::Delete(name);
    Preferences::Delete(entries.Count());
    Preferences::Save();
}

Entries OpenCache(ChannelType channelType) {
    // Each name is tried once in a run, even when the move fails, since insert reports true only
    // the first time.
    static std::set<std::string> migrated;

    Entries entries{BaseName(channelType)};
    if (migrated.insert(entries.base).second) Migrate(entries);
    return entries;
}

void Erase(const Entries& entries) {
    // The commit is left to the caller, so that WriteToCache can join the removal and the new
    // entries.
    for (const std::string& name : entries.Texts(Credentials::GetInt(entries.Count()))) Credentials::Delete(name);
    Credentials::Delete(entries.Count());
}

}  // namespace

Shared<LoginToken> LoginToken::Create(ChannelType channelType, std::string userId, Tokens tokens, std::string tokenType,
                                      bool cache) {
    if (userId.empty() || tokens.empty()) return nullptr;

    auto token = MakeShared<LoginToken>(channelType);
    token->Exchange(std::move(userId), std::move(tokenType), std::move(tokens), cache);
    return token;
}

Shared<LoginToken> LoginToken::CreateFromCache(ChannelType channelType) {
    auto token = MakeShared<LoginToken>(channelType);
    return token->RestoreFromCache() ? token : nullptr;
}

bool LoginToken::HasCache(ChannelType channelType) {
    const Entries entries = OpenCache(channelType);
    return Credentials::Has(entries.User()) && Credentials::GetInt(entries.Count()) > 0;
}

void LoginToken::DeleteCache(ChannelType channelType) {
    // Opening the cache first moves an old token over, so that it is deleted as well instead of
    // turning up later.
    Erase(OpenCache(channelType));
    Credentials::Commit();
}

void LoginToken::Exchange(std::string userId, std::string tokenType, Tokens tokens, bool cache) {
    // Passing only new tokens keeps the user id and type, and the cache then gets the kept values
    // along with the new ones.
    if (!userId.empty()) userId_ = std::move(userId);
    if (!tokenType.empty()) tokenType_ = std::move(tokenType);
    if (!tokens.empty()) tokens_ = std::move(tokens);
    if (cache) WriteToCache();
}

bool LoginToken::RestoreFromCache() {
    const Entries entries = OpenCache(channelType_);
    std::string userId = Credentials::GetString(entries.User());
    const int count = Credentials::GetInt(entries.Count());
    // Checked on local values, before any member changes.
    if (userId.empty() || count <= 0) return false;

    userId_ = std::move(userId);
    tokenType_ = Credentials::GetString(entries.Type(), "default");
    tokens_.clear();
    for (int i = 0; i < count; ++i) tokens_.push_back(Credentials::GetString(entries.Token(i)));
    return true;
}

/// One commit, so that a crash cannot fall between the old token's removal and the new one. A commit that fails, as on
/// a full disk, keeps the token in the store's memory; the game tells the player and commits again until it holds.
void LoginToken::WriteToCache() const {
    const Entries entries = OpenCache(channelType_);
    // Going from three tokens to one would otherwise leave the entries numbered 1 and 2 behind, as
    // the new count no longer covers them.
    Erase(entries);

    Credentials::SetString(entries.User(), userId_);
    Credentials::SetString(entries.Type(), tokenType_);
    Credentials::SetInt(entries.Count(), GetTokenCount());
    for (int i = 0; i < GetTokenCount(); ++i) Credentials::SetString(entries.Token(i), tokens_[i]);
    Credentials::Commit();
}

std::string LoginToken::GetToken(int index) const {
    // A negative index is tested too, since indexing a vector outside its range is undefined.
    return index >= 0 && index < GetTokenCount() ? tokens_[index] : std::string();
}

Json LoginToken::Describe() const {
    // Two tokens show as two masks, while the user id is shown in full.
    return Json::Object{
        {"channelType", ToText(channelType_)},
        {"userId", userId_},
        {"tokenType", tokenType_},
        {"tokens", Json::Array(tokens_.size(), "***")},
    };
}

std::string LoginToken::ToString() const {
    return Describe().Dump();
}

}  // namespace SNS
