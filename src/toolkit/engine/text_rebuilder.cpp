/*
 * Feeds each text its own current string again and marks its mesh dirty, skipping missing
 * references.
 */
#include "toolkit/engine/text_rebuilder.h"

namespace Ext::Quelt3D::UI {

void TextRebuilder::DoRebuild() {
    for (const auto& text : texts) {
        if (!text) continue;

        text->Prepare(std::string(text->GetText()));
        text->MarkMeshDirty();
    }
}

}  // namespace Ext::Quelt3D::UI
