#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/domain/account_types.h"
#include "core/domain/store_types.h"
#include "net/entities/entity.h"
#include "platform/runtime/date_time.h"

namespace Program::Model::Domain::Entity {

/// The player's stock of one game item.
struct GameItemEntity : Base::IdentifiableEntity {
    int64_t owner = 0;
    int64_t itemId = 0;  ///< Code of the `ItemData`.
    int quantity = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

/// An item that has been granted to the player.
struct ItemTradeReceipt : Base::Entity {
    int64_t itemId = 0;  ///< Code of the granted `ItemData`.
    int quantity = 0;
    std::string tag;  ///< Origin of the grant.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A postbox message. Without an `item` it has no attachment, whatever `quantity` says.
struct MessageEntity : Base::IdentifiableEntity {
    int64_t owner = 0;
    std::string subject;
    std::string description;
    std::optional<int64_t> noticeId;  ///< Id of the notice text, when the message is a notice.
    std::optional<int64_t> item;      ///< Code of an attached `ItemData`.
    std::optional<int> quantity;
    Type::MessageStatusType status{};
    std::optional<int64_t> expiredAt;  ///< Expiry time; absent: no expiry.

    void JsonFields(Engine::JsonTable& table) override;
};

/// The server's record of a purchase of diamonds.
struct TransactionDiamondPurchase : Base::IdentifiableEntity {
    Engine::DateTime createdAt;
    Engine::DateTime lastUpdatedAt;
    int64_t owner = 0;
    int64_t item = 0;  ///< Code of the purchased item.
    int quantity = 0;
    int bonusQuantity = 0;
    Type::ChannelType channel{};
    double price = 0;
    std::string receiptId;
    std::string sku;      ///< App-store product identifier.
    int64_t storeId = 0;  ///< Code of the store row.
    Type::BillingStatusType status{};

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Entity
