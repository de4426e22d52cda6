/*
 * Sizes a scrolling column in two steps: SetLayoutFitters fits the blocks first, then
 * ResetContentsHeight adds their heights up.
 */
#include "screens/composer_stat/composer_information_list.h"

#include "platform/engine/layout/size_fitter.h"
#include "platform/engine/scene/transform.h"

namespace Program::View::Content::ComposerStat {

void ComposerInformationList::SetLayoutFitters() {
    for (const Ref<Engine::SizeFitter>& block : fitter) block->FitVertical();
}

void ComposerInformationList::ResetContentsHeight() {
    float height = 0;
    for (const Ref<Engine::RectTransform>& block : items) {
        // The list may hold the contents itself, whose old height must not count.
        if (block != contents) height += block->Size().y;
    }
    contents->SetHeight(height);
    contents->SetAnchoredPosition({0, 0});
}

}  // namespace Program::View::Content::ComposerStat
