#include "controllers/notice.h"

#include "views/popups/notice_popup.h"

namespace Program::Presents::Helper {

using View::Pop::NoticePopup;
using View::Pop::Popup;

void OpenNotice(const std::string& popupName, NoticeTexts texts, Engine::Delegate<void(bool)> onAnswer) {
    const auto params = Engine::MakeShared<NoticePopup::Params>();
    params->title = std::move(texts.title);
    params->message = std::move(texts.message);
    params->btnOkText = std::move(texts.ok);
    params->btnCancelText = std::move(texts.cancel);
    params->blind = true;
    Popup::Open(popupName, params, [onAnswer](const Engine::Shared<Popup::Result>& result) { onAnswer(result->isOk); });
}

}  // namespace Program::Presents::Helper
