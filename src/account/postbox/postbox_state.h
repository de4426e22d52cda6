#pragma once

#include "account/postbox/post_message.h"
#include "content/stored_code_set.h"

// For the postbox's own source files.
namespace Program::Model::Service::Content {

class PostMessage::_Singleton : public ISingleton {
public:
    Engine::DateTime expireAt;  ///< Until when the list counts as fresh.
    bool over = false;          ///< The server holds more messages than it has sent.
    Messages messageList;
    StoredCodeSet seenMessages{"99bvuv5elqsp6."};
    int maximumResultCount = 0;

    void OpenSingleton() override;

    /// Null when it is not listed.
    Engine::Shared<PostMessage> Find(int64_t messageId) const;

    /// Lists these, and forgets the marks of the messages that are gone.
    void Replace(const std::vector<Engine::Shared<MessageEntity>>& entities);

    /// Runs `next` once the messages that a claim has made room for are listed.
    void RefillThen(const Engine::Action& next) const;
};

}  // namespace Program::Model::Service::Content
