/*
 * Keeps the postbox as a list in the singleton and answers queries from it. Update empties the
 * list, asks the server and hands a good reply to Replace, which builds the messages and brings
 * the seen marks up to date. The queries give out shared pointers, so a message that leaves the
 * list stays valid for whoever still holds it.
 */
#include "net/api/postbox.h"

#include <algorithm>

#include "account/postbox/postbox_state.h"
#include "account/profile/account.h"
#include "account/reply_codes.h"
#include "content/settings/config.h"
#include "content/settings/locale.h"
#include "content/while_open.h"
#include "net/status/net_time.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

namespace {

constexpr int64_t CONFIG_LISTED_MESSAGES = 1557000;
constexpr int64_t CONFIG_FRESH_SECONDS = 1557001;

}  // namespace

void PostMessage::_Singleton::OpenSingleton() {
    maximumResultCount = Config::GetInteger(CONFIG_LISTED_MESSAGES, 100);
}

Shared<PostMessage> PostMessage::_Singleton::Find(int64_t messageId) const {
    const auto found = std::ranges::find(messageList, messageId, &PostMessage::ObjectId);
    return found == messageList.end() ? nullptr : *found;
}

void PostMessage::_Singleton::Replace(const std::vector<Shared<MessageEntity>>& entities) {
    messageList.clear();
    Ids opened;
    for (const auto& entity : entities) {
        const auto message = entity ? Create(entity) : nullptr;
        // Null and expired entries are dropped here, so Find does not know them when the seen
        // marks are loaded below.
        if (!message || message->isExpired()) continue;

        messageList.push_back(message);
        // What the server no longer holds as NotOpen counts as seen on this device too.
        if (entity->status != MessageStatusType::NotOpen) opened.push_back(entity->objectId);
    }

    // Adding stores the set, so the stored marks have to be in it first.
    const int64_t user = Account::GetUserObjectId();
    // The predicate asks the list just built, so this has to come after the loop.
    seenMessages.Load(user, [this](int64_t id) { return Find(id) != nullptr; });
    seenMessages.Add(user, opened);
}

// Calls `next` at once unless the last good reply had `over` set. Otherwise it fetches past the
// cache first, and `next` follows whatever the result, Except included.
void PostMessage::_Singleton::RefillThen(const Engine::Action& next) const {
    if (!over) return next();
    Update(/*useCache=*/false, [next](UpdateResult) { next(); });
}

Shared<Core::ISingleton> PostMessage::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

void PostMessage::Update(bool useCache, Engine::Delegate<void(UpdateResult)> callback) {
    const Engine::DateTime now = NetTime::Time();
    // With 60 fresh seconds and a request made at 12:00:00, calls up to but not including 12:01:00
    // get Cached.
    if (useCache && now < Singleton().expireAt) return callback(UpdateResult::Cached);

    // Reset before the request goes out, so that after a failed reply the list is empty and the
    // next Update asks the server again even with `useCache`.
    Singleton().expireAt = Engine::DateTime::MinValue();
    Singleton().messageList.clear();

    const auto onReply = [now, callback](const Api::Http::Handle& handle, bool over, const auto& entities) {
        if (!Api::Http::IsSuccess(handle) || !entities) return callback(UpdateResult::Except);

        _Singleton& self = Singleton();
        self.over = over;
        // Counted from when the request was made, not from the reply. With 0 seconds the list is
        // already stale for the next call.
        self.expireAt = now.AddSeconds(Config::GetInteger(CONFIG_FRESH_SECONDS, 0));
        self.Replace(*entities);
        // Comes last, so that the callback already sees the new list.
        callback(UpdateResult::Ok);
    };
    HandleOnlyCodes({});
    Api::Http::Postbox::getStatus(Locale::LanguageType(), WhileOpen<PostMessage>(onReply));
}

PostMessage::Messages PostMessage::GetMessages(std::optional<MessageStatusType> filteringStatus,
                                               std::optional<PostMessageType> filteringType) {
    // Filters a copy, so the list itself keeps all its messages. The test uses Status, not the
    // stored value: a seen gift is found under Opened and not under NotOpen. An empty filter lets
    // everything through.
    Messages messages = Singleton().messageList;
    std::erase_if(messages, [&](const auto& message) {
        return (filteringStatus && message->Status() != filteringStatus) ||
               (filteringType && message->MessageType() != filteringType);
    });
    return messages;
}

PostMessage::Messages PostMessage::GetMessagesByObjectIds(const Ids& ids) {
    Messages messages;
    // An id given twice yields its message twice.
    for (const int64_t id : ids) {
        if (auto message = Singleton().Find(id)) messages.push_back(std::move(message));
    }
    return messages;
}

Shared<PostMessage> PostMessage::GetMessageAtIndex(int index) {
    return GetMessageAtIndexByUnit(Singleton().messageList, index);
}

Shared<PostMessage> PostMessage::GetMessageAtIndexByUnit(const Messages& messages, int index) {
    return index >= 0 && index < std::ssize(messages) ? messages[index] : nullptr;
}

void PostMessage::RemoveMessage(int64_t messageId) {
    std::erase_if(Singleton().messageList,
                  [messageId](const auto& message) { return message->ObjectId() == messageId; });
}

int PostMessage::MaximumResultCount() {
    return Singleton().maximumResultCount;
}

int PostMessage::GetNewMessageCount() {
    // Goes by the seen marks alone, whatever the type or status of the message.
    return static_cast<int>(std::ranges::count_if(Singleton().messageList, &IsNewMessage, &PostMessage::ObjectId));
}

bool PostMessage::IsNewMessage(int64_t messageId) {
    // An id that is in no list counts as new as well, as long as it has no mark.
    return !Singleton().seenMessages.Contains(messageId);
}

void PostMessage::AddSeenMessages(int64_t userObjectId, const Ids& ids) {
    Singleton().seenMessages.Add(userObjectId, ids);
}

void PostMessage::RemoveSeenMessages(int64_t userObjectId, const Ids& ids) {
    Singleton().seenMessages.Remove(userObjectId, ids);
}

void PostMessage::RemoveAllSeenMessages(int64_t userObjectId) {
    Singleton().seenMessages.RemoveAll(userObjectId);
}

}  // namespace Program::Model::Service::Content
