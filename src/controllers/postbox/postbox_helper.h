#pragma once

#include "account/postbox/post_message.h"
#include "screens/postbox/postbox_view_data.h"

namespace Program::Presents::Helper {

/// Turns messages into what the postbox shows of them.
class PostboxHelper {
public:
    using PostMessage = Model::Service::Content::PostMessage;
    using ViewData = View::Content::Postbox::PostboxListViewData;
    using ViewDatas = View::Content::Postbox::PostboxListViewDatas;

    /// Those of `posts` that the postbox lists: the first ones that have not expired, as many as it has room for.
    static PostMessage::Messages Listed(const PostMessage::Messages& posts);

    /// A row for each message that is there and has not expired, in order, with the soonest expiry among them found
    /// and the gifts counted. So a list that `Listed` gave in this frame has a row at each of its positions.
    static Engine::Shared<ViewDatas> ConvertFrom(const PostMessage::Messages& posts);
    static Engine::Shared<ViewData> ConvertFrom(const PostMessage& post);
};

}  // namespace Program::Presents::Helper
