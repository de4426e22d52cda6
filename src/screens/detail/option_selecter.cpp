/*
 * Keeps an index into a list of texts and shows the text at it. The arrows go through Step, which
 * wraps round, while SetIndex clamps. After a click the listener gets the resulting index.
 */
#include "screens/detail/option_selecter.h"

#include <algorithm>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/controls/button.h"
#include "toolkit/components/entry_at.h"

namespace Program::View::Content::PlayDetailPage {

std::string OptionSelecter::GetText(int index) const {
    return Ext::Quelt3D::EntryAt(texts_, index);
}

void OptionSelecter::SetIndex(int index) {
    // The upper bound is applied last, so that an empty list gives -1, for which GetText is empty.
    loopIndex_ = std::min(std::max(index, 0), Count() - 1);
    SetValue(GetText(loopIndex_));
}

void OptionSelecter::SetIsSeletable(bool selectable) {
    SetAnimateArrows(selectable);
    arrowL->SetInteractable(selectable);
    arrowR->SetInteractable(selectable);
    isSeletable_ = selectable;
}

void OptionSelecter::SetAnimateArrows(bool animate) {
    for (const Ref<Engine::ClipPlayer>& anim : {animArrowL, animArrowR}) {
        anim->Stop();
        if (animate) anim->Play();
    }
}

void OptionSelecter::WhenCreated() {
    ManagedUIComponent::WhenCreated();
    arrowL->clicked.Add({this, [this] { onClickArrawListener(OnClickArrowL()); }});
    arrowR->clicked.Add({this, [this] { onClickArrawListener(OnClickArrowR()); }});
}

int OptionSelecter::Step(int by) {
    const bool moves = isSeletable_ && Count() > 0;
    // Adding Count() lets a step left wrap: with 4 texts, 0 goes to 3 % 4 = 3. When locked,
    // setting the same index again still brings up texts changed since.
    SetIndex(moves ? (loopIndex_ + by + Count()) % Count() : loopIndex_);
    return loopIndex_;
}

}  // namespace Program::View::Content::PlayDetailPage
