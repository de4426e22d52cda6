/*
 * Claims the goods of postbox messages and opens messages, keeping the local list in step with the
 * server's replies. A claim checks the listed message first, then asks the server, and turns the
 * reply into a result that also helps decide whether the message leaves the list. After a
 * successful reply the list is refilled before the caller hears of it. Opening an unread notice
 * goes through the same claim, while opening a message with goods only marks it as seen.
 */
#include <algorithm>

#include "account/postbox/postbox_state.h"
#include "account/profile/account.h"
#include "account/reply_codes.h"
#include "content/while_open.h"
#include "net/api/postbox.h"

namespace Program::Model::Service::Content {

using Api::Http::Handle;
using Domain::Code::ApiCode;
using Engine::Shared;

namespace {

using ClaimItemResult = PostMessage::ClaimItemResult;

/// The server's way of saying that the goods had been handed out before.
bool IsBlankReceipt(const Core::Web::HttpInvoke& invoke) {
    if (!invoke.name.starts_with("itemTradeReceipt")) return false;
    // An invoke whose payload is no array counts as blank, and so does [null]. An empty array does
    // not.
    return !invoke.jarray.IsArray() || (invoke.jarray.Count() > 0 && invoke.jarray.At(0).IsNull());
}

ClaimItemResult ToClaimResult(const Handle& reply) {
    switch (CodeOf(reply)) {
        case ApiCode::SUCCESS:
            // A single blank receipt is enough to turn a successful reply into AlreadyClaim.
            return std::ranges::any_of(reply->Response()->Invokes(), &IsBlankReceipt) ? ClaimItemResult::AlreadyClaim
                                                                                      : ClaimItemResult::Ok;
        case ApiCode::NOT_EXISTS_MESSAGE: return ClaimItemResult::NotExistMessage;
        case ApiCode::EXPIRED_MESSAGE: return ClaimItemResult::Expired;
        case ApiCode::ALREADY_OPENED_MESSAGE: return ClaimItemResult::AlreadyClaim;
        default: return ClaimItemResult::Except;
    }
}

PostMessage::OpenMessageResult ToOpenResult(ClaimItemResult result) {
    switch (result) {
        case ClaimItemResult::Ok: return PostMessage::OpenMessageResult::Ok;
        case ClaimItemResult::Expired: return PostMessage::OpenMessageResult::Expired;
        case ClaimItemResult::NotExistMessage: return PostMessage::OpenMessageResult::NotExistMessage;
        default: return PostMessage::OpenMessageResult::Except;
    }
}

}  // namespace

void PostMessage::ClaimItem(int64_t messageId, Engine::Delegate<void(ClaimItemResult)> callback) {
    const auto message = Singleton().Find(messageId);
    if (!message) return callback(ClaimItemResult::NotExistMessage);
    if (message->isExpired()) return callback(ClaimItemResult::Expired);

    const auto onReply = [message, callback](const Handle& reply) {
        const ClaimItemResult result = ToClaimResult(reply);
        if (!Api::Http::IsSuccess(reply)) {
            // A named refusal settles the fate of the message, so it leaves the list. An Except
            // tells nothing about it, so it stays and can be claimed again.
            if (result != ClaimItemResult::Except) RemoveMessage(message->ObjectId());
            return callback(result);
        }

        // A notice stays listed after its claim. The removal comes before the refill, which lists
        // messages for the room made here.
        if (message->HasAttachment()) RemoveMessage(message->ObjectId());
        Singleton().RefillThen([callback, result] { callback(result); });
    };
    HandleOnlyCodes({ApiCode::ALREADY_OPENED_MESSAGE, ApiCode::EXPIRED_MESSAGE, ApiCode::NOT_EXISTS_MESSAGE});
    Api::Http::Postbox::getItem(messageId, WhileOpen<PostMessage>(onReply));
}

void PostMessage::ClaimItemAll(Engine::Delegate<void(ClaimItemAllResult)> callback) {
    HandleOnlyCodes({});
    Api::Http::Postbox::getItemAll(WhileOpen<PostMessage>([callback](const Handle& reply) {
        if (!Api::Http::IsSuccess(reply)) return callback(ClaimItemAllResult::Except);

        // The reply covers all goods at once, so every message with an attachment goes and the
        // notices stay. A failed request leaves the list as it was.
        std::erase_if(Singleton().messageList, [](const auto& message) { return message->HasAttachment(); });
        Singleton().RefillThen([callback] { callback(ClaimItemAllResult::Ok); });
    }));
}

void PostMessage::OpenMessage(Shared<PostMessage> message, Engine::Delegate<void(OpenMessageResult)> callback) {
    const int64_t id = message->ObjectId();
    if (message->isExpired()) {
        RemoveMessage(id);
        return callback(OpenMessageResult::Expired);
    }

    // Worked out before the message is marked as seen, so that the marking cannot influence it.
    const bool isNewNotice = !message->HasAttachment() && message->Status() == MessageStatusType::NotOpen;
    AddSeenMessages(Account::GetUserObjectId(), {id});
    if (!isNewNotice) return callback(OpenMessageResult::Ok);

    ClaimItem(id, [message, callback](ClaimItemResult result) {
        // The shared message is changed only once the server has agreed; after any other result it
        // keeps its status.
        if (result == ClaimItemResult::Ok) message->status_ = MessageStatusType::Opened;
        callback(ToOpenResult(result));
    });
}

}  // namespace Program::Model::Service::Content
