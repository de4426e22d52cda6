#pragma once

#include "account/sign_in/social_network.h"

namespace Program::Presents::Helper {

/// Moves the player's account onto an Apple or Facebook sign-in. Where that sign-in has an account of its own, the
/// player may switch to that one instead.
class SocialMigration {
public:
    enum class Result { Success, Cancelled, Failed };

    using Callback = Engine::Delegate<void(Result)>;

    /// Answers once, unless the player chooses to restart at an error. A soft restart follows every Success.
    static void Start(SNS::ChannelType channelType, Callback callback);

private:
    using SignIn = Model::Service::Content::SocialNetwork::Result;

    static void OnConfirmed(SNS::ChannelType channelType, const Callback& callback);
    static void OnMigrate(const SignIn& signIn, const Callback& callback, int retryCount);
    static void OnAlreadyUsed(const SignIn& signIn, const Callback& callback);
    static void OnSuccess(const SignIn& signIn, const Callback& callback);
    static void OnSuccessWithDiscardCurrentAccount(const SignIn& signIn, const Callback& callback);
    static void GiveUp(const SignIn& signIn, const Callback& callback, Result result);
};

}  // namespace Program::Presents::Helper
