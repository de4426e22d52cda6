/*
 * Claims one message or all of them, and reads the list of messages in the given language.
 */
#include "net/api/postbox.h"

#include "net/api/call.h"

namespace Program::Model::Service::Api::Http {

Handle Postbox::getItemAll(Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "getItemAll", Params(), callback);
}

Handle Postbox::getItem(int64_t messageId, Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "getItem", Params(messageId), callback);
}

Handle Postbox::getStatus(Type::Language language, Callback<bool, List<Entity::MessageEntity>> callback) {
    // The keys follow the callback's order: "over" is parsed as the flag, "msg" as the list.
    return Call<Command::OnResponseParse2<bool, List<Entity::MessageEntity>>>(CLASSNAME, "getStatus", Params(language),
                                                                              callback, "over", "msg");
}

}  // namespace Program::Model::Service::Api::Http
