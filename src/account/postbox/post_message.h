#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/domain/account_types.h"
#include "core/domain/store_types.h"
#include "core/singleton/singleton.h"
#include "net/entities/item_entities.h"
#include "net/records/item_data.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Service::Content {

/// One notice or gift that the server has left for the player, and the postbox that lists them. Every callback may be
/// empty, and none is called once the service has closed.
class PostMessage : public Core::ContentsSingleton<PostMessage> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using ItemCategoryType = Domain::Type::ItemCategoryType;
    using MessageStatusType = Domain::Type::MessageStatusType;
    using MessageEntity = Domain::Entity::MessageEntity;
    using Messages = std::vector<Engine::Shared<PostMessage>>;
    using Ids = std::vector<int64_t>;

    enum class PostMessageType { Notice, Gift };

    /// What a gift holds. Of an item that the sheet lacks only the quantity is known.
    struct AttachmentData {
        AttachmentData(int64_t itemCode, int quantity);

        Engine::Shared<Domain::Asset::ItemData> item;
        std::string itemTypeName, itemName;
        ItemCategoryType itemCategory;
        int quantity;

        void JsonFields(Engine::JsonTable& table);
        std::string ToString() const;
    };

    // The list, in the server's order.

    enum class UpdateResult { Ok, Cached, Except };

    /// The list is empty until the server has answered. Expired messages are left out.
    static void Update(bool useCache, Engine::Delegate<void(UpdateResult)> callback);

    static Messages GetMessages(std::optional<MessageStatusType> filteringStatus = {},
                                std::optional<PostMessageType> filteringType = {});

    /// In the order of the ids; unknown ones are skipped.
    static Messages GetMessagesByObjectIds(const Ids& ids);

    /// Null outside the list.
    static Engine::Shared<PostMessage> GetMessageAtIndex(int index);
    static Engine::Shared<PostMessage> GetMessageAtIndexByUnit(const Messages& messages, int index);

    static void RemoveMessage(int64_t messageId);

    /// The most that the postbox screen lists.
    static int MaximumResultCount();

    // Which messages the player has seen; kept on this device, for each player apart.

    static int GetNewMessageCount();
    static bool IsNewMessage(int64_t messageId);
    static void AddSeenMessages(int64_t userObjectId, const Ids& ids);
    static void RemoveSeenMessages(int64_t userObjectId, const Ids& ids);
    static void RemoveAllSeenMessages(int64_t userObjectId);

    // Claims. The goods arrive in the reward queue.

    enum class ClaimItemResult { Ok, Expired, AlreadyClaim, NotExistMessage, Except };
    enum class ClaimItemAllResult { Ok, Except };
    enum class OpenMessageResult { Ok, Expired, NotExistMessage, Except };

    /// A claimed gift leaves the list, as does any message that the server refuses.
    static void ClaimItem(int64_t messageId, Engine::Delegate<void(ClaimItemResult)> callback);
    static void ClaimItemAll(Engine::Delegate<void(ClaimItemAllResult)> callback);

    /// Marks it as seen, and a new notice as read on the server.
    static void OpenMessage(Engine::Shared<PostMessage> message, Engine::Delegate<void(OpenMessageResult)> callback);

    /// Regroups the reward queue for showing: each currency once with its total, and all in a fixed order.
    static void BundleRewards();

    // One message.

    explicit PostMessage(Engine::Shared<MessageEntity> entity);
    static Engine::Shared<PostMessage> Create(Engine::Shared<MessageEntity> entity);

    const Engine::Shared<MessageEntity>& UnsafeRawAccess() const { return entityModel_; }
    int64_t ObjectId() const { return entityModel_->objectId; }
    int64_t Owner() const { return entityModel_->owner; }
    int64_t NoticeId() const { return entityModel_->noticeId.value_or(0); }

    PostMessageType MessageType() const { return HasAttachment() ? PostMessageType::Gift : PostMessageType::Notice; }
    const std::string& Title() const { return entityModel_->subject; }
    const std::string& Message() const { return message_; }

    bool HasAttachment() const { return attachment_.has_value(); }
    int64_t ItemId() const { return attachment_ && attachment_->item ? attachment_->item->code : 0; }
    std::string ItemTypeName() const { return attachment_ ? attachment_->itemTypeName : ""; }
    std::string ItemName() const { return attachment_ ? attachment_->itemName : ""; }
    ItemCategoryType ItemCategory() const { return attachment_ ? attachment_->itemCategory : ItemCategoryType::None; }
    int Quantity() const { return attachment_ ? attachment_->quantity : 0; }

    /// A message that has been seen reads as Opened, and may still be claimable.
    MessageStatusType Status() const;
    bool IsClaimable() const { return HasAttachment() && status_ == MessageStatusType::NotOpen; }

    std::optional<Engine::DateTime> ExpiredAt() const { return expiredAt_; }
    bool isExpired() const;

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;

private:
    Engine::Shared<MessageEntity> entityModel_;
    std::string message_;
    std::optional<AttachmentData> attachment_;
    MessageStatusType status_;
    std::optional<Engine::DateTime> expiredAt_;
};

}  // namespace Program::Model::Service::Content
