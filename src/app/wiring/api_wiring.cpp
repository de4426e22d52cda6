/*
 * Points the application's network hooks at NetStat and NetTime, so code that holds only AppHooks
 * or AppImpl can reach them without naming them.
 */
#include "app/wiring/layers.h"
#include "core/app/app_hooks.h"
#include "core/app/app_impl.h"
#include "net/status/net_stat.h"
#include "net/status/net_time.h"

namespace Program::Wiring {

using namespace Model::Service;

void WireApi() {
    AppHooks::NetStat& netStat = AppHooks::Get().netStat;
    netStat.open = &NetStat::Open;
    netStat.close = &NetStat::Close;
    netStat.update = &NetStat::Update;
    netStat.appSuspend = &NetStat::AppSuspend;
    netStat.appResume = &NetStat::AppResume;
    netStat.canCheckInvalidCdnServer = [] { return NetStat::GetManifest().CanCheckInvalidCdnServer(); };
    netStat.isInvalidCdnServer = [](const std::string& name) {
        return NetStat::GetManifest().IsInvalidCdnServer(name);
    };

    // Gives 0 while the network clock is not open, so a caller must not take 0 for a real time.
    Implement::AppImpl::GetHooks().netTimeMs = [] { return NetTime::IsOpened() ? NetTime::TimeMs() : 0; };
}

}  // namespace Program::Wiring
