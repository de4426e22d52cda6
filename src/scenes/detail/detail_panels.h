#pragma once

#include "platform/engine/scene/builder.h"
#include "screens/detail/daily_quest_info.h"
#include "screens/detail/simple_ranking_info.h"

/// The two panels, of which the detail page shows one beside its options.
namespace Program {

View::Content::PlayDetailPage::SimpleRankingInfo& BuildShortRanking(Engine::Builder node);
View::Content::PlayDetailPage::DailyQuestInfo& BuildDailyQuests(Engine::Builder node);

}  // namespace Program
