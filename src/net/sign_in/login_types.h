#pragma once

namespace SNS {

/// Numbered differently from the server's AuthProviderType.
enum class ChannelType {
    None,  ///< The guest channel.
    Apple,
    Facebook,
};

enum class LoginStatus {
    Ok,
    Cancelled,
    Duplicated,
    Failed,
    Preparing,
    Unavailable,
    Timedout,
    NetworkError,
    ServiceError,
    DeveloperError,
    ModuleError,
};

}  // namespace SNS
