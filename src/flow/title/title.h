#pragma once

#include <optional>
#include <string>

#include "account/profile/account.h"
#include "account/sign_in/social_network.h"
#include "core/present/contents_present.h"
#include "flow/title/lost_sign_in.h"
#include "flow/with_indicator.h"
#include "screens/title/title_view.h"

namespace Program::Presents {

/// Everything between the logo and the lobby: the server's status, the content, signing in or up, and the terms.
///
///     remembered provider  AutoLogin, SocialLogin, GameServerLogin
///     Apple or Facebook    SelectLogin, SocialLogin, SignupWithSocial, GameServerLogin
///     guest                SelectLogin, SignupWithGuest, SocialLogin, Nickname
///
/// A sign-in without a user goes through Nickname, NicknameBegin, NicknameSure and CreateUser, and back to
/// GameServerLogin. Where the guest's sign-in is missing while the game's own server holds the account, SelectLogin
/// first goes through FoundSavedGame and TakeBack, to SocialLogin. Every failure retries its state, returns to
/// SelectLogin, or restarts the application.
class Title : public Core::ContentsPresent<View::Content::TitleView> {
public:
    enum class State {
        Wait,
        CheckStatus,
        Loading,
        LoadingExcept,
        AutoLogin,
        SelectLogin,
        FoundSavedGame,
        TakeBack,
        SocialLogin,
        SignupWithSocial,
        SignupWithGuest,
        Nickname,
        NicknameBegin,
        NicknameSure,
        CreateUser,
        GameServerLogin,
        CheckTermsAgree,
        DoTermsAgree,
        LoadSubscription,
        CheckTourStatus,
        CheckLeagueStatus,  ///< Never entered: the lobby does this.
        Next,
    };

    /// Signing in waits for this, once in the life of the process.
    static void FacebookInitDone() { fbInitDone_ = true; }
    /// The basic background, moving.
    static void ShowBackground();

    /// Nine tenths for the content, and one for the lobby's scene.
    float GetProgress() const;

protected:
    void OnOpen(const Engine::Value& openArg) override;
    void OnClose(Core::PresentType nextPresent) override;

private:
    using Account = Model::Service::Content::Account;
    using SocialResult = Model::Service::Content::SocialNetwork::Result;
    using SignedIn = void (Title::*)(SocialResult);

    // The start and the end: title.cpp.
    void SetStateWait();
    /// Shows the next of the StartNotices; its answer comes back to Wait, or ends the game. False when none is left.
    bool TellStartNotice();
    void SetStateCheckStatus();
    void SetStateLoading();
    void UpdateLoading();
    void SetStateLoadingExcept();
    void SetStateLoadSubscription();
    void SetStateCheckTourStatus();
    void SetStateNext();

    // Signing in: title_sign_in.cpp.
    void SetStateAutoLogin();
    void SetStateSelectLogin();
    void SetStateSocialLogin(SNS::ChannelType channelType, bool quick, SignedIn next);
    void OnSocialLoginFailed(const SocialResult& result, bool quick, Engine::Action retry);
    void SetStateSignupWithSocial(SocialResult socialResult);
    void SetStateSignupWithGuest();
    void SetStateGameServerLogin(SocialResult socialResult);
    void OnGameServerLogin(const SocialResult& socialResult, Account::LoginResult result, const Engine::Value& reason);

    // A saved game whose sign-in is missing: title_lost_sign_in.cpp.
    /// Once in the life of the game, offers the guest's account that the game's own server holds. False when there
    /// is none to offer.
    bool OfferLostAccount();
    void SetStateFoundSavedGame(LostAccount account);
    void SetStateTakeBack(LostAccount account);
    /// Why a server elsewhere cannot give a guest's account back, when the game remembers playing as one: the login
    /// popup's notice. False when there is nothing to say.
    static bool DescribeUnvouchedGuest(std::string& title, std::string& message);
    /// The channel of the Apple or Facebook account that the game remembers signing in with, while the sign-in that
    /// it kept for it is missing. The account stays remembered until another sign-in takes its place, since only that
    /// provider's sign-in button leads back to it.
    static std::optional<SNS::ChannelType> MissingSocialSignIn();
    /// That such an account's own sign-in button brings it back: the login popup's notice. False when there is none.
    static bool DescribeMissingSocialSignIn(std::string& title, std::string& message);

    // A new player's name and consent: title_new_player.cpp.
    void AskFirstNickname(SocialResult socialResult) { SetStateNickname(std::move(socialResult), {}, {}); }
    void SetStateNickname(SocialResult socialResult, std::string nickname, std::string invalid);
    void SetStateNicknameBegin(SocialResult socialResult, std::string nickname);
    void SetStateNicknameSure(SocialResult socialResult, std::string nickname);
    void SetStateCreateUser(SocialResult socialResult, std::string nickname);
    void OnNicknameRefused(Account::CreateUserResult result, const SocialResult& socialResult,
                           const std::string& nickname, Engine::Action retry);
    void SetStateCheckTermsAgree();
    void SetStateDoTermsAgree();

    /// The state's setter with these arguments, for as long as the title lives.
    template <class... Values>
    Engine::Action Again(void (Title::*setState)(Values...), std::type_identity_t<Values>... values) {
        return {this, [=, this] { (this->*setState)(values...); }};
    }

    static inline bool fbInitDone_ = false;
    Engine::Shared<Engine::SceneLoad> preloadMainScene_;
    int skip3Frame_ = 0;
};

}  // namespace Program::Presents
