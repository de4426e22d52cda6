#include "screens/top_bar/notification.h"

#include "platform/engine/layout/size_fitter.h"
#include "platform/engine/scene/time.h"
#include "views/base/elements.h"

namespace Program::View::Common {

std::string Notification::Text() const {
    return Elements::TextOf(text);
}

void Notification::SetText(std::string_view value) {
    text->SetText(value);
    fitter->FitHorizontal();
    actualTextSize_ = textTrans->Size().x;
}

void Notification::SetPosition(float x) {
    position_ = x;
    textTrans->SetAnchoredPosition({x, textTrans->AnchoredPosition().y});
}

void Notification::SetPlay(bool play) {
    isPlaying_ = play;
    if (play) SetPosition(size + padding);
}

void Notification::Update(float deltaTime) {
    SetPosition(position_ - deltaTime * speed);
    if (position_ < -actualTextSize_) isPlaying_ = false;
}

void Notification::EachFrame() {
    if (isPlaying_) Update(Engine::Time::Delta());
}

}  // namespace Program::View::Common
