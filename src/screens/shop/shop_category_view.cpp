/*
 * Runs the shop's tab bar: it raises an event for a pressed tab, marks the selected one and slides
 * the bar in. The slide joins an animation clip to a coroutine that has the slider update its
 * position each frame until the clip ends. Starting a slide first stops the one before, so two
 * tasks never move the same slider.
 */
#include "screens/shop/shop_category_view.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/controls/button.h"
#include "toolkit/components/indexable_component.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Program::View::Content::Shop {

using Ext::Quelt3D::CoroutineTaskManager;

namespace {

// The references are taken by value because the coroutine outlives the call that starts it.
Engine::Routine FollowSlide(Ref<Engine::ClipPlayer> clip, Ref<Common::PositionSlider> slider) {
    while (clip && slider) {
        slider->UpdatePosition();
        // Tested after the update, so the clip's final progress still reaches the slider.
        if (!clip->IsPlaying()) break;
        co_yield Engine::NextFrame{};
    }
}

}  // namespace

void ProductCategoryButton::SetIcon(int index) {
    Ext::Quelt3D::IndexableComponent::SetIndexIterate(icons, index);
}

void ShopCategoryView::WhenCreated() {
    BaseView::WhenCreated();
    for (const Ref<ProductCategoryButton>& tab : categories) {
        tab->Button()->clicked.Add({this, [this, tab] { DoEvent(Event::Click, tab); }});
    }
}

void ShopCategoryView::SetSelectedCategory(int index) {
    // An index that fits no tab, such as -1, turns them all off.
    for (int i = 0; i < CategoryCount(); ++i) categories[i]->SetOn(i == index);
}

void ShopCategoryView::SetView(std::span<const std::string> categoryNames) {
    // Stops at the shorter list: with four tabs and three names, the fourth tab keeps its text.
    for (size_t i = 0; i < categories.size() && i < categoryNames.size(); ++i) categories[i]->SetText(categoryNames[i]);
}

void SlidingCategoryBar::SetStartPosition() {
    // With an end at x = 0 and a bar 600 wide, the slide starts at x = -600.
    positionSlider->SetStartPosition({positionSlider->EndPosition().x - backgroundRectTransform->Size().x, 0});
}

void SlidingCategoryBar::PlayAnimation() {
    StopCategoryAnimation();
    categorySliderAnimation->Play();
    categorySliderAnimation->Sample();
    slideTask_ = CoroutineTaskManager::AddTask(FollowSlide(categorySliderAnimation, positionSlider));
}

void SlidingCategoryBar::StopCategoryAnimation() {
    if (!slideTask_) return;

    // The handle is cleared as it is passed on, so a second stop returns early.
    CoroutineTaskManager::RemoveTask(std::exchange(slideTask_, nullptr));
    categorySliderAnimation->Stop();
}

}  // namespace Program::View::Content::Shop
