#pragma once

#include "platform/runtime/delegate.h"
#include "platform/runtime/ref.h"

namespace Program::View::Pop::Content {
class PostboxPopup;
}

namespace Program::Presents::Helper {

/// The postbox over the lobby: lists the player's messages, opens one, and claims gifts.
class PostboxController {
public:
    enum class State { ListPage, DetailPage };

    /// Shows it once the messages have been fetched. `endCallBack` runs when the player leaves it.
    static void Open(Engine::Action endCallBack);
    static void Close();
    static bool IsOpened();

    /// While it is hidden it does not take the back key either.
    static void Show();
    static void Hide();

    /// Also redraws, which SetState does not.
    static void SetPageState(State state);
    static void SetState(State state);
    static State GetState();
    static void Refresh();

    /// None while it is closed.
    static Engine::Ref<View::Pop::Content::PostboxPopup> GetView();
};

}  // namespace Program::Presents::Helper
