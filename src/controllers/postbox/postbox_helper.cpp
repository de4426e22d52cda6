/*
 * Picks the messages that the postbox can show and builds a row of view data for each. Listed
 * drops the empty and expired ones and cuts the list to size, and ConvertFrom then makes the rows,
 * their attachments and the soonest expiry. Both skip messages by the same test, which is what
 * keeps a row and its message at the same index.
 */
#include "controllers/postbox/postbox_helper.h"

#include "foundation/text/grouped_numbers.h"

namespace Program::Presents::Helper {

using Engine::MakeShared;
using Engine::Shared;
using Model::Service::Content::PostMessage;

namespace {

using Attachment = PostboxHelper::ViewData::Attachment;

std::optional<Attachment> AttachmentOf(const PostMessage& post) {
    using Category = PostMessage::ItemCategoryType;
    using Type = Attachment::Type;

    // Used for the countable goods only, so 1234 coins read "+ 1,234"; the other kinds show the
    // item's name.
    const std::string amount = "+ " + Ext::String::StringExtension::ToCommaSeparatedStringI(post.Quantity());
    switch (post.ItemCategory()) {
        case Category::InAppCash: return Attachment{Type::Jewel, amount};
        case Category::GameMoney: return Attachment{Type::Gold, amount};
        case Category::Ticket: return Attachment{Type::MusicPoint, amount};
        case Category::Pattern: return Attachment{Type::Song, post.ItemName()};
        case Category::Piano: return Attachment{Type::Piano, post.ItemName()};
        case Category::Shield: return Attachment{Type::Shield, post.ItemName()};
        case Category::EnergyBonus: return Attachment{Type::EnergyBonus, post.ItemName()};
        case Category::Subscription: return Attachment{Type::Subscription, post.ItemName()};
        // A category without a picture here gives a row without an attachment.
        default: return std::nullopt;
    }
}

}  // namespace

PostMessage::Messages PostboxHelper::Listed(const PostMessage::Messages& posts) {
    const int room = PostMessage::MaximumResultCount();

    PostMessage::Messages listed;
    for (const auto& post : posts) {
        // The limit counts kept messages, not inspected ones: with room for 2 and an expired
        // message ahead of A, B and C, the result is A and B.
        if (std::ssize(listed) >= room) break;
        if (post && !post->isExpired()) listed.push_back(post);
    }
    return listed;
}

Shared<PostboxHelper::ViewDatas> PostboxHelper::ConvertFrom(const PostMessage::Messages& posts) {
    const auto rows = MakeShared<ViewDatas>();
    Shared<ViewData> soonest;
    for (const auto& post : posts) {
        if (!post || post->isExpired()) continue;

        const Shared<ViewData> row = ConvertFrom(*post);
        rows->Add(row);
        // Rows without an expiry are passed over, and on a tie the earlier row stays. If no row
        // expires, `soonest` is still null after the loop.
        if (row->expiredAt && (!soonest || *row->expiredAt < *soonest->expiredAt)) soonest = row;
    }
    rows->SetMinRemainTimeViewData(soonest);
    rows->QueryGiftCount();
    return rows;
}

Shared<PostboxHelper::ViewData> PostboxHelper::ConvertFrom(const PostMessage& post) {
    // Whatever is not a gift is shown as a notice, and below, whatever is not NotOpen counts as
    // read.
    const bool isGift = post.MessageType() == PostMessage::PostMessageType::Gift;
    const bool isUnread = post.Status() == PostMessage::MessageStatusType::NotOpen;
    return MakeShared<ViewData>(ViewData{
        .postType = isGift ? ViewData::PostType::Gift : ViewData::PostType::Notice,
        .state = isUnread ? ViewData::State::Unread : ViewData::State::Read,
        .subjectText = post.Title(),
        .expiredAt = post.ExpiredAt(),
        .contentText = post.Message(),
        .attachment = AttachmentOf(post),
    });
}

}  // namespace Program::Presents::Helper
