/*
 * Shows or hides a message's remaining time for both the list's cells and the detail.
 */
#include "screens/postbox/postbox_view_data.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/text/text.h"

namespace Program::View::Content::Postbox {

void ShowRemainTime(const Ref<Engine::Text>& label, const PostboxListViewData& post,
                    const RemainTimeFunction& describe) {
    label->GetNode().SetActive(post.expiredAt.has_value());
    // Without a function the label is shown with its former text.
    if (post.expiredAt && describe) label->SetText(describe(*post.expiredAt));
}

}  // namespace Program::View::Content::Postbox
