/*
 * Fills a row of hashtags and then refits it to the new texts.
 */
#include "screens/collection/play_page/tags.h"

#include "platform/engine/layout/size_fitter.h"

namespace Program::View::Content::CollectionPlay::PlayPageUnit {

void Tags::SetInfo(std::string_view composerName, std::string_view musicTitle) {
    Elements::SetText(collection, "#CollectionPlay");
    Elements::SetText(composer, Engine::Format("#{0}", composerName));
    Elements::SetText(title, Engine::Format("#{0}", musicTitle));
    UpdateAlignment();
}

void Tags::UpdateAlignment() {
    // A missing fitter is skipped. Widths are fitted before Realign, so that the row is set out
    // with the new ones.
    for (const Ref<Engine::SizeFitter>& fitter : {collectionFitter, composerFitter, titleFitter}) {
        if (fitter) fitter->FitHorizontal();
    }
    Common::Realign(rectBox);
}

}  // namespace Program::View::Content::CollectionPlay::PlayPageUnit
