#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/domain/account_types.h"
#include "net/entities/entity.h"

namespace Program::Model::Domain::Entity {

/// The credentials that the server issues when it creates an account.
struct Authentication : Base::IdentifiableEntity {
    Type::AuthProviderType provider{};
    std::string userId;
    std::string password;  ///< A guest account's secret.

    /// Masks the password.
    std::string ToString() const override;

    void JsonFields(Engine::JsonTable& table) override;
};

/// The account's record on its shard.
struct ShardedUser : Base::IdentifiableEntity {
    int64_t shardId = 0;
    int64_t authObjectId = 0;  ///< Object id of the account's authentication.
    std::string nickname;
    Type::ChannelType channel{};

    void JsonFields(Engine::JsonTable& table) override;
};

/// The player's balances and flags.
struct User : Base::IdentifiableEntity {
    int gold = 0;
    int diamond = 0;
    int nicknameReset = 0;  ///< Nickname changes made so far.
    int ticket = 0;
    int64_t lastTicketCharge = 0;  ///< Time of the last ticket recharge.
    bool termsAgree = false;
    bool welcomeGift = false;  ///< The welcome gift was taken.
    int clearCount = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

/// What other players see of a player.
struct UserPublicData : Base::Entity {
    std::string nickname;
    int64_t pianoId = 0;  ///< Code of the equipped piano.
    int pianoLevel = 0;   ///< Level of that piano.
    int level = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

/// The monthly membership.
struct SubscriptionEntity : Base::IdentifiableEntity {
    int64_t owner = 0;
    int holdDays = 0;  ///< Days of membership held so far.
    int remainDays = 0;
    int64_t referenceDate = 0;  ///< The membership ends `remainDays` days after this time.

    void JsonFields(Engine::JsonTable& table) override;
};

/// The player's statistics.
struct PlayStatus : Base::IdentifiableEntity {
    int64_t owner = 0;
    std::string message;
    std::optional<int64_t> bestPianoId;     ///< Piano with the best score.
    int bestPianoScore = 0;                 ///< That piano's best score.
    std::optional<int64_t> bestComposerId;  ///< Composer with the best score.
    int bestComposerScore = 0;              ///< That composer's best score.

    int64_t totalPlay = 0;
    int totalTop3 = 0;  ///< Top-three finishes.
    int bestScore = 0;
    int earnStars = 0;
    int earnMarbles = 0;
    int allComboCount = 0;
    double avgScore = 0;
    double avgAccuracy = 0;
    double avgDifficulty = 0;

    int easyPlayCount = 0;
    int normalPlayCount = 0;
    int hardPlayCount = 0;
    std::optional<int64_t> maxDiffPatternId;  ///< The most difficult chart played.

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Entity
