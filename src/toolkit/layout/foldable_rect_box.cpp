#include "toolkit/layout/foldable_rect_box.h"

#include <algorithm>

#include "platform/engine/text/text.h"
#include "platform/runtime/format.h"

namespace Ext::Quelt3D::UI {

void FoldableRectBox::UpdateAlignment() {
    // The row's own pass ends at `count`, and would leave the slots beyond it standing.
    for (int i = std::max(count, 0); i < ElementsCount(); ++i) elems[i]->SetVisible(false);
    RectBox::UpdateAlignment();

    SetElemStateAll(false);
    count = std::min({count, dataCount, ElementsCount()});
    if (count <= 0) return;

    const bool folds = IsFoldable() && foldBase;
    SetElemStateRange(0, folds ? count - 1 : count, true);
    if (folds) {
        ShowIndicator();
    } else if (foldBase) {
        foldBase->SetVisible(false);
    }
}

void FoldableRectBox::ShowIndicator() {
    foldBase->SetVisible(true);

    Engine::Transform& indicator = foldBase->GetTransform();
    Engine::Vec2 position = indicator.LocalPosition();
    position[RowAxis()] = IsForward() ? ActualLength() : -ActualLength();
    indicator.SetLocalPosition({position, 0});

    if (foldCountText) foldCountText->SetText(Engine::Format(format, FoldingCount()));
}

}  // namespace Ext::Quelt3D::UI
