#pragma once

namespace Program::Model::Domain::Type {

/// Who vouches for an account; `Temp` is a guest. `SNS::ChannelType` orders these differently: convert by name.
enum class AuthProviderType {
    Temp = 0,
    Facebook = 1,
    Apple = 2,
};

/// The store through which a build is distributed.
enum class ChannelType {
    Common = 0,
    AppStore = 1,
    GooglePlay = 2,
};

/// The language in which the game server words its messages.
enum class Language {
    EN = 0,
    ZH = 1,
};

/// The state of a postbox message.
enum class MessageStatusType {
    NotOpen = 0,
    Opened = 1,
    Expired = 2,
};

}  // namespace Program::Model::Domain::Type
