/*
 * Opens popups by name for trying them out, at the start of a component or on a function key. The
 * image test picks one of two popups and logs what it reports, while the other two tests open
 * popups with parameters set in the scene.
 */
#include "screens/developer/popup_test_views.h"

#include "core/observer/observer.h"
#include "core/present/present.h"
#include "platform/engine/input/input.h"
#include "platform/runtime/log.h"
#include "screens/news/linkable_image_list_popup.h"
#include "screens/news/linkable_image_popup.h"

namespace Program {

using Engine::Input::FunctionKeyPressed;
using View::Pop::Popup;

namespace Test::TestView {

using View::Pop::Content::LinkableImageListPopup;
using View::Pop::Content::LinkableImagePopup;

namespace {

View::BaseView::EventHandler Logging(std::string_view line) {
    // The handler keeps a view and not a copy of the text, so the text must outlive it. The
    // callers here pass string literals, which last for the whole program.
    return [line](int32_t, const Engine::Value&) { Engine::Log::Info(line); };
}

}  // namespace

void ImagePopupTestView::WhenStarted() {
    Core::Present::Open();
    if (isOneButton) {
        OpenSingle();
    } else {
        OpenSequence();
    }
}

void ImagePopupTestView::OpenSingle() {
    const auto p = Engine::MakeShared<LinkableImagePopup::Params>();
    p->sprite = sprite;
    // The callback captures nothing, so it does not depend on this component still being there.
    pop_ = Popup::Open("Content/LinkableImagePopup", p, [](const Engine::Shared<Popup::Result>& result) {
        Engine::Log::Info(result->isOk ? "Ok Clicked" : "Cancel Clicked");
    });
    if (pop_) pop_->BindEvent(LinkableImagePopup::Event::Link, Logging("LINK"));
}

void ImagePopupTestView::OpenSequence() {
    const auto p = Engine::MakeShared<LinkableImageListPopup::Params>();
    p->imageDatas = {{.image = sprite, .hasLink = true}};
    pop_ = Popup::Open("Content/LinkableImageListPopup", p);
    // Events can be bound only to a popup that did open.
    if (!pop_) return;

    pop_->BindEvent(LinkableImageListPopup::Event::Link, Logging("LINK"));
    pop_->BindEvent(LinkableImageListPopup::Event::Next, Logging("Next"));
}

void BenefitsTestView::EachFrame() {
    // If both keys are pressed in one frame, both popups are requested and view_ keeps the second.
    if (FunctionKeyPressed(1)) Open("Temp/CardEffectPopoup");
    if (FunctionKeyPressed(2)) Open("Temp/TourPackBenefitEffectPopup");
}

void BenefitsTestView::Open(const std::string& name) {
    view_ = Popup::Open(name, benefitsPopupParams).As<BenefitsPopup>();
}

}  // namespace Test::TestView

namespace View::Test {

void IntroductionTestView::WhenStarted() {
    Core::Present::Open();
    Core::Observer::Open();
}

void IntroductionTestView::EachFrame() {
    if (FunctionKeyPressed(1)) Popup::Open("Content/IntroductionChangePopup", param);
    // This popup takes priced parameters, while the other two share one object.
    if (FunctionKeyPressed(2)) Popup::Open("Content/IntroductionSurePopup", pricedParam);
    if (FunctionKeyPressed(3)) Popup::Open("Content/IntroductionPopup", param);
}

}  // namespace View::Test

}  // namespace Program
