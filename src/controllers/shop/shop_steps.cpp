/*
 * Supplies the helpers that the shop's dialogs, rows and purchases are built from: locale texts,
 * pictures, sounds, guarded showing and callbacks for popups. They keep no state of their own. The
 * callbacks instead capture what they need when they are made, so the moment of making them
 * matters.
 */
#include "controllers/shop/shop_steps.h"

#include <algorithm>

#include "audio/players/sound_fx.h"
#include "content/settings/locale.h"
#include "core/app/app_sound.h"
#include "platform/runtime/log.h"

namespace Program::Presents::Helper::ShopSteps {

using namespace Model::Service;
using Engine::Action;
using Engine::Shared;
using View::BackgroundAnimateImage;
using View::Pop::Popup;

std::string Phrase::Get() const {
    return Content::Locale::Get(id, fallback);
}

Shared<BenefitsLabel::Data> Benefit(BenefitsLabel::Type type, std::string text) {
    return Engine::MakeShared<BenefitsLabel::Data>(type, std::move(text));
}

Shared<Engine::Sprite> PictureAt(const Content::CdnLoader::Group& pictures, int index) {
    return pictures ? pictures->DataAt(index) : nullptr;
}

// Without the clamp, -1 would become 4294967295.
uint32_t ToAmount(int quantity) {
    return static_cast<uint32_t>(std::max(quantity, 0));
}

void PlaySound(const char* name) {
    Vrin::Wrapper::SoundFx::Play(Implement::AppSound::BUILT_IN_SOUNDS, name);
}

// Only exceptions derived from std::exception are caught, and one thrown by onFailure itself goes
// on to the caller.
void TryShow(std::string_view tag, const Action& onFailure, const Action& show) {
    try {
        show();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string(tag) + error.what());
        onFailure();
    }
}

Popup::OnResultCallback WhenClosed(Action next) {
    return [next](const Shared<Popup::Result>&) { next(); };
}

Action ReleaserOf(const Engine::Ref<Popup>& popup) {
    if (!popup) return {};

    // Holding the parameters keeps that object alive, so a recycled popup cannot have new ones at
    // the same address and pass the comparison.
    return [popup, params = popup->GetParam()] {
        if (popup && popup->GetParam() == params) popup->Release();
    };
}

Action RestoringBackground(Action next) {
    return [next, picture = BackgroundAnimateImage::GetCurrentSprite()] {
        BackgroundAnimateImage::SetCurrentSprite(picture);
        next();
    };
}

}  // namespace Program::Presents::Helper::ShopSteps
