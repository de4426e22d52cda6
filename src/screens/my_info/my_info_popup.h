#pragma once

#include "screens/labels/profile_label.h"
#include "screens/my_info/my_info_list_view.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

/// The player's nickname beside the list of what can be done with the account.
class MyInfoPopup : public Popup {
public:
    /// Numbered as the list's rows are.
    enum class Event { ChangeNickname, SyncSetting, Tutorial, Facebook, Apple, TermsOfUse, PrivacyPolicy };

    using Entries = Program::View::Content::MyInfo::MyContentsViewDatas;
    using List = Program::View::Content::MyInfo::MyInfoListView;

    struct Params : Popup::Params {
        std::string message;  ///< The line above the nickname.
        std::string nickname;
        Shared<Entries> viewDatas;
    };

    // Set by the scene.
    Ref<Engine::Text> message;
    Ref<Common::ProfileLabel> profile;
    Ref<List> listView;

    std::string Message() const { return Elements::TextOf(message); }
    void SetMessage(std::string_view text) { Elements::SetText(message, text); }

    std::string Nickname() const { return profile->Nickname(); }
    void SetNickname(std::string_view nickname) { profile->SetNickname(nickname); }
    void UpdateAlignment() { profile->UpdateAlignment(); }

    /// Binds the list to the entries of the parameters, if they have any, and redraws.
    void RefreshViewDatas();
    /// Nothing for null.
    void ResetViewDatas(Shared<Entries> viewDatas);
    void RefreshListView() { listView->Refresh(); }

protected:
    void WhenCreated() override;
    void OnBuild() override;
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content
