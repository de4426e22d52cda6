#pragma once

#include <vector>

#include "platform/engine/controls/list_scroller.h"

namespace RolvaneUI::RolvaneScroller::Ext {

/// The list scroller that lists with dynamic padding or preloaded cells need.
class RolvaneScrollerExt : public Engine::ListScroller {
public:
    /// Takes the last of the cells that were built in advance; once they are used up, a recycled or new one.
    template <std::derived_from<Engine::ListCell> T>
    Engine::Ref<T> GetCellViewByPreloaded(const Engine::Shared<Engine::Prefab>& cellPrefab,
                                          std::vector<Engine::Ref<T>>& preloaded) {
        if (preloaded.empty()) return TakeCell(cellPrefab).template As<T>();

        const Engine::Ref<T> cell = preloaded.back();
        preloaded.pop_back();
        Adopt(*cell);
        return cell;
    }

    /// Takes only the two sides that lie along the scroll direction.
    void SetPaddingByDirection(const Engine::Padding& rectOffset);
    void SetPadding(const Engine::Padding& rectOffset) { ApplyPadding(rectOffset); }

private:
    void Adopt(Engine::ListCell& cell);
};

}  // namespace RolvaneUI::RolvaneScroller::Ext
