#pragma once

#include <string_view>

#include "views/base/base_view.h"

namespace Program::View::Common {
class CommonButton;
}

namespace Program::View::Content::Sync {

/// Asks, after the test play, whether to play it again.
class RetryView : public BaseView {
public:
    enum class Event { Ok, Cancel };

    // Set by the scene.
    Ref<Engine::Text> title, message;
    Ref<Common::CommonButton> btnOk, btnCancel;

    void SetTitle(std::string_view text);
    void SetMsg(std::string_view text);
    void SetOkText(std::string_view text);
    void SetCancelText(std::string_view text);

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::Sync
