#pragma once

#include "platform/engine/graphics/image.h"
#include "screens/shop/shop_category_view.h"
#include "views/widgets/current_max_text_label.h"

namespace Program::View::Content::PianoInventory {

/// A tab that also tells how many of its pianos are owned.
class PianoCategoryButton : public Shop::ProductCategoryButton {
public:
    // Set by the scene.
    Ref<Engine::Image> gauge;
    Ref<Common::CurrentMaxTextLabel> currentMax;

    void SetCurrentMaxGauge(int current, int max);
};

/// The inventory's tabs.
class PianoCategoryView : public Shop::SlidingCategoryBar {
public:
    enum class CategoryState { Regular, Special, Default = Regular };
    enum class Event { Click };  ///< With the tab's index.

    // Set by the scene.
    std::vector<Ref<PianoCategoryButton>> categories;  ///< In the order of CategoryState.

    /// One name to a tab.
    void SetCategories(std::span<const std::string> names);
    void SetSelectedCategory(int index);
    /// A tab that is not active is hidden.
    void SetCategoryInfo(int category, int current, int max, bool active);

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::PianoInventory
