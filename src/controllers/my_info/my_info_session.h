#pragma once

#include "controllers/my_info/my_info_controller.h"
#include "controllers/my_info/nickname_change.h"
#include "controllers/my_info/social_migration.h"
#include "screens/my_info/my_info_popup.h"
#include "views/overlays/wait.h"

namespace Program::Presents::Helper {

/// One opening of my-info. The flows that it has started end with it.
class MyInfoSession : public Engine::Tracked {
public:
    using Method = MyInfoController::Method;

    Engine::Action doneCallback, loadedCallback;
    bool prevTopViewActivate;

    explicit MyInfoSession(Method method);

    void Open(bool async);

    /// Takes its popups and its wait away, and runs the callbacks that are still owed.
    void End();

    void ShowTutorial();

private:
    using Popup = View::Pop::Popup;
    using MyInfoPopup = View::Pop::Content::MyInfoPopup;

    void OpenPopup(const Engine::Ref<Popup>& popup);
    void OnLoaded();
    void BindEvents();
    void Goto(Method method);
    void StopWaiting();

    void StartChangeNicknameFlow();
    void StartLinkFlow(SNS::ChannelType channel);
    void OpenTutorial();

    /// Out of sight, and out of the back key's reach.
    void HideMyInfoPoup() { SetPopupShown(false); }
    void RestoreMyInfoPopup() { SetPopupShown(true); }
    void SetPopupShown(bool shown);

    Method method_;
    Engine::Ref<MyInfoPopup> view_;
    Engine::Shared<View::Wait::Handle> wait_;
    NicknameChange nicknameChange_;
};

}  // namespace Program::Presents::Helper
