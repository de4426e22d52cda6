/*
 * Maps items, grants, postbox messages and diamond purchases to JSON keys. Records with a server
 * id start from the base's objectId key; the grant receipt has none.
 */
#include "net/entities/item_entities.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Entity {

// Here objectId identifies the stock record and itemId the kind of item, so the two must not be
// swapped.
void GameItemEntity::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("itemId", itemId);
    table("quantity", quantity);
}

void ItemTradeReceipt::JsonFields(Engine::JsonTable& table) {
    Entity::JsonFields(table);
    table("itemId", itemId);
    table("quantity", quantity);
    table("tag", tag);
}

// The notice id, item, quantity and expiry are optional members, so an absent value stays distinct
// from 0.
void MessageEntity::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("subject", subject);
    table("description", description);
    table("noticeId", noticeId);
    table("item", item);
    table("quantity", quantity);
    table("status", status);
    table("expiredAt", expiredAt);
}

void TransactionDiamondPurchase::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    // Both time stamps are DateTime members, unlike the plain integer times of the other entities
    // here, such as expiredAt in MessageEntity.
    table("createdAt", createdAt);
    table("lastUpdatedAt", lastUpdatedAt);
    table("owner", owner);
    table("item", item);
    table("quantity", quantity);
    table("bonusQuantity", bonusQuantity);
    table("channel", channel);
    table("price", price);
    table("receiptId", receiptId);
    table("sku", sku);
    table("storeId", storeId);
    table("status", status);
}

}  // namespace Program::Model::Domain::Entity
