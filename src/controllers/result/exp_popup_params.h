#pragma once

#include "controllers/result/exp_calculated_data.h"
#include "screens/composer_stat/stat_up_popup.h"
#include "screens/composer_stat/total_stat_up_popup.h"

namespace Program::Presents::Helper {

// What the popups of the experience sequence say of a change. The back key reaches neither.
Engine::Shared<View::Pop::Content::StatUpPopup::Params> MakeStatUpParams(const ExpCalculatedData& change);
Engine::Shared<View::Pop::Content::TotalStatUpPopup::Params> MakeTotalStatUpParams(const ExpCalculatedData& change);

}  // namespace Program::Presents::Helper
