#pragma once

#include <string>

#include "account/profile/account.h"

namespace Program::Presents::Helper {

/// A paid change of nickname: the player types it, the server checks it, the player confirms, and the server commits.
/// Destroying the flow ends it.
class NicknameChange : public Engine::Tracked {
public:
    /// The page that waits hidden meanwhile.
    struct Page {
        Engine::Action restore;
        Engine::Action close;  ///< May destroy the flow.
        Engine::Delegate<void(const std::string&)> showNickname;
    };

    explicit NicknameChange(Page page) : page_(std::move(page)) {}

    void Start();

private:
    using Result = Model::Service::Content::Account::ChangeNicknameResult;

    void InputChangeNickname(const std::string& nickname, const std::string& invalid);
    void BeginChangeNickname(const std::string& nickname);
    void SureChangeNickname(const std::string& nickname);
    void CommitChangeNickname(const std::string& nickname);
    void SuccessChangeNickname(const std::string& nickname);

    void OnRefused(Result result, const std::string& nickname, Engine::Action retry);
    void OnNotEnoughMoney();
    /// False, with the page restored, once the player is signed out.
    bool MayGoOn();

    Page page_;
};

}  // namespace Program::Presents::Helper
