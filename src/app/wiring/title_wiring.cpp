#include "app/wiring/layers.h"
#include "core/app/app_hooks.h"
#include "flow/title/entry.h"
#include "flow/title/start_notices.h"
#include "flow/title/title.h"

namespace Program::Wiring {

void WireTitle(const GameSettings& settings) {
    Presents::StartNotices::Set(settings.startNotices);
    if (auto notice = Presents::SettingsResetNotice()) Presents::StartNotices::Add(std::move(*notice));
    Core::PresentType::Register(Core::PresentType::Of<Presents::Entry>());
    Model::Service::AppHooks::Get().installFacebookInitCallback = [] {
        Model::Service::Content::SocialNetwork::OnFacebookInitDone().Set(&Presents::Title::FacebookInitDone);
    };
}

}  // namespace Program::Wiring
