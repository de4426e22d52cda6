/*
 * Fills the texts of the question and raises Ok or Cancel when its button is clicked.
 */
#include "screens/calibration/retry_view.h"

#include "platform/engine/text/text.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content::Sync {

void RetryView::SetTitle(std::string_view text) {
    title->SetText(text);
}

void RetryView::SetMsg(std::string_view text) {
    message->SetText(text);
}

void RetryView::SetOkText(std::string_view text) {
    btnOk->SetText(text);
}

void RetryView::SetCancelText(std::string_view text) {
    btnCancel->SetText(text);
}

void RetryView::WhenCreated() {
    BaseView::WhenCreated();
    // The buttons carry their own captions and click binding, so the references to them must be
    // set before the view is created.
    btnOk->BindClickListener({this, [this] { DoEvent(Event::Ok); }});
    btnCancel->BindClickListener({this, [this] { DoEvent(Event::Cancel); }});
}

}  // namespace Program::View::Content::Sync
