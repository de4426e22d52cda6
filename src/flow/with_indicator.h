#pragma once

#include "controllers/busy.h"

namespace Program::Presents {

/// Shows the loading indicator, after `delay` seconds, until the returned callback is called. That passes its values
/// on to `then`, unless `owner` is gone by then.
///
///     Account::AgreeTerms(WithIndicator(this, [this](AgreeTermsResult result) { ... }));
template <class Then>
auto WithIndicator(const Engine::Tracked* owner, Then then, float delay = 0) {
    return [endBusy = Helper::BeginBusy(delay), life = owner->GetLifeline(),
            then = std::move(then)](const auto&... values) {
        endBusy();
        if (life.IsAlive()) then(values...);
    };
}

}  // namespace Program::Presents
