#pragma once

#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::CollectionPlay::PlayPageUnit {

/// A row of hashtags: the mode, the composer and the piece.
class Tags : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Common::RectBox> rectBox;
    Ref<Engine::Text> collection, composer, title;
    Ref<Engine::SizeFitter> collectionFitter, composerFitter, titleFitter;

    void SetInfo(std::string_view composerName, std::string_view musicTitle);
    void UpdateAlignment();
};

}  // namespace Program::View::Content::CollectionPlay::PlayPageUnit
