#pragma once

#include <string>

#include "toolkit/layout/rect_box.h"

namespace Engine {
class Text;
}

namespace Ext::Quelt3D::UI {

/// A rect box that shows one slot for each data item, and in place of its last slot a count of those that do not fit.
/// Each alignment chooses the slots that the next one shows.
class FoldableRectBox : public RectBox {
public:
    // Set by the scene.
    bool useFold = false;
    int count = 0;  ///< The slots to use. Every alignment lowers it to the data count and the number of slots.
    int dataCount = 0;
    Engine::Ref<SharedStatus> foldBase;  ///< The indicator; may be missing.
    Engine::Ref<Engine::Text> foldCountText;
    std::string format = "{0}";  ///< Takes the folding count.

    int Count() const override { return count; }
    int DataCount() const { return dataCount; }
    void SetDataCount(int value) { dataCount = value; }
    const std::string& Format() const { return format; }
    void SetFormat(std::string value) { format = std::move(value); }

    bool IsFoldable() const { return useFold && Count() < dataCount; }
    /// The items that are not shown.
    int FoldingCount() const { return IsFoldable() ? dataCount - Count() + 1 : 0; }

    void UpdateAlignment() override;

private:
    void ShowIndicator();
};

}  // namespace Ext::Quelt3D::UI
