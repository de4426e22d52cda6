#pragma once

#include <span>
#include <string>

#include "platform/engine/scene/task.h"
#include "toolkit/layout/available_button.h"
#include "views/base/base_view.h"
#include "views/widgets/position_slider.h"

namespace Program::View::Content::Shop {

/// A tab of a category bar.
class ProductCategoryButton : public Ext::Quelt3D::UI::AvailableButton {
public:
    // Set by the scene.
    std::vector<Ref<Ext::Quelt3D::IndexableComponent>> icons;
    int icon = 0;

    /// The scene's, whatever has been shown since.
    int Icon() const { return icon; }
    void SetIcon(int index);
};

/// A bar of tabs that slides in from the left.
class SlidingCategoryBar : public BaseView {
public:
    // Set by the scene.
    Ref<Engine::RectTransform> backgroundRectTransform;
    Ref<Common::PositionSlider> positionSlider;
    Ref<Engine::ClipPlayer> categorySliderAnimation;  ///< Drives the slider's progress.

    void UpdateLayout() { SetStartPosition(); }
    /// Starts the slide one width of the bar to the left of its end.
    void SetStartPosition();
    void PlayAnimation();
    void StopCategoryAnimation();

private:
    Engine::Task slideTask_;
};

/// The shop's tabs.
class ShopCategoryView : public SlidingCategoryBar {
public:
    enum class CategoryState { Subscribe, MusicPoint, Gold, Jewel, Default = MusicPoint };
    enum class Event { Click };  ///< With the Ref<ProductCategoryButton>.

    // Set by the scene.
    std::vector<Ref<ProductCategoryButton>> categories;  ///< In the order of CategoryState.

    int CategoryCount() const { return static_cast<int>(categories.size()); }
    void SetSelectedCategory(int index);
    /// One name to a tab.
    void SetView(std::span<const std::string> categoryNames);

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::Shop
