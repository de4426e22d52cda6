#pragma once

#include <string>

#include "platform/runtime/delegate.h"

namespace Program::Presents::Helper {

struct NoticeTexts {
    std::string title, message, ok;
    std::string cancel = {};
};

/// Opens one of the notice templates, such as "NoticePopup1Btn", over a blind. `onAnswer` runs when it has closed.
void OpenNotice(const std::string& popupName, NoticeTexts texts, Engine::Delegate<void(bool isOk)> onAnswer);

}  // namespace Program::Presents::Helper
