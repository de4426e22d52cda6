#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "account/pictures/cdn_loader.h"
#include "screens/shop/benefit_labels.h"
#include "views/background/background_animate_image.h"
#include "views/popups/popup.h"

/// The small steps that the shop, the reward popups and the tour pass share.
namespace Program::Presents::Helper::ShopSteps {

/// A text of the locale, and what stands in for it.
struct Phrase {
    int64_t id;
    const char* fallback;

    std::string Get() const;
};

using BenefitsLabel = View::Content::Shop::BenefitsLabel;
Engine::Shared<BenefitsLabel::Data> Benefit(BenefitsLabel::Type type, std::string text = {});

/// Null for a group that is not loaded, and outside it.
Engine::Shared<Engine::Sprite> PictureAt(const Model::Service::Content::CdnLoader::Group& pictures, int index);

/// 0 for a negative one.
uint32_t ToAmount(int quantity);

void PlaySound(const char* name);

/// Runs `show`. If that throws, it logs the tag and the error, and runs `onFailure`.
void TryShow(std::string_view tag, const Engine::Action& onFailure, const Engine::Action& show);

/// A result callback for whoever only waits for the popup to close.
View::Pop::Popup::OnResultCallback WhenClosed(Engine::Action next);

/// The returned action releases the popup, unless it has been recycled for somebody else by then.
[[nodiscard]] Engine::Action ReleaserOf(const Engine::Ref<View::Pop::Popup>& popup);

/// The returned action brings back the background picture of this moment, and then runs `next`.
[[nodiscard]] Engine::Action RestoringBackground(Engine::Action next = {});

}  // namespace Program::Presents::Helper::ShopSteps
