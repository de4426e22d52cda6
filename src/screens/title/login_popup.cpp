/*
 * Fills the notice from the parameters and hides it when the message is empty, even if there is a
 * title.
 */
#include "screens/title/login_popup.h"

#include "views/base/elements.h"

namespace Program::View::Pop::Content {

void LoginPopup::OnBuild() {
    const Shared<Params> p = GetParam<Params>();
    Elements::SetText(noticeTitle, p->title);
    Elements::SetText(noticeMessage, p->message);
    Elements::SetActive(notice, !p->message.empty());
}

}  // namespace Program::View::Pop::Content
