/*
 * Works out where a play's experience takes the composer's level, the player's level and the
 * ticket tier. The constructor reads the current standing into before_ and after_, then runs
 * after_ through GainLevel once per level gained. The accessors compare the two bundles.
 */
#include "controllers/result/exp_calculated_data.h"

#include "account/economy/ticket_charger.h"
#include "core/analytics/analyst.h"
#include "platform/runtime/format.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Model::Service::Implement::Analyst;

bool ExpCalculatedData::Bundle::IsFullAtTop() const {
    return stat == ComposerStatus::MaxStat() && exp == expNext;
}

ExpCalculatedData::ExpCalculatedData(ExpResult expResult, ComposerPtr composer, Status status)
    : expResult_(std::move(expResult)), targetComposer_(std::move(composer)), targetCStatus_(std::move(status)) {
    const auto record = targetCStatus_->GetData(targetComposer_->Code());
    after_ = before_ = {
        .stat = ComposerStatusWrapper::GetStatSafe(record),
        .totalStat = targetCStatus_->TotalStat(),
        .exp = ComposerStatusWrapper::GetExpSafe(record),
        .expNext = ComposerStatusWrapper::GetExpNextSafe(record),
        .expRate = ComposerStatusWrapper::GetExpRateSafe(record),
        .maxTicket = TicketCharger::CurrentMaxTicket(),
        .maxTicketTier = TicketCharger::CurrentMaxTicketTier(),
    };

    int nextTicketCondition = TicketCharger::NextMaxTicketCondition();
    // With 80 experience, 200 gained, and needs of 100 and then 150, the sum of 280 drops to 180
    // and then to 30, two levels up. The loop ends at the top level, however much is left.
    after_.exp += expResult_.total;
    after_.expNext = ComposerStatus::CalcExpNext(after_.stat);
    while (after_.exp >= after_.expNext && after_.stat < ComposerStatus::MaxStat()) GainLevel(nextTicketCondition);

    // Below the top the loop leaves less than expNext, so this is 0. At the top, 230 towards a
    // need of 200 leaves 30 over and a full gauge, which is what IsFullAtTop looks for.
    remainExp_ = std::max(0, after_.exp - after_.expNext);
    after_.exp -= remainExp_;
    after_.expRate = ComposerStatus::CalcExpRate(after_.stat, after_.exp);
}

void ExpCalculatedData::GainLevel(int& nextTicketCondition) {
    using LevelType = Analyst::LevelType;

    const auto report = [this](LevelType type, int level) {
        const std::string content = Analyst::GetLevelContentString(type, std::to_string(targetComposer_->Code()));
        Analyst::Level(type, content, level, level - 1);
    };

    // The old level's need is paid before the level rises and expNext changes.
    after_.exp -= after_.expNext;
    report(LevelType::Composer, ++after_.stat);
    report(LevelType::User, ++after_.totalStat);
    after_.expNext = ComposerStatus::CalcExpNext(after_.stat);
    // At most one tier is gained per level. The next condition goes back through the reference, so
    // the following level is measured against it.
    if (after_.totalStat < nextTicketCondition || TicketCharger::IsLastMaxTicketTier(after_.maxTicketTier)) return;

    report(LevelType::MaxTicketCharge, ++after_.maxTicketTier);
    after_.maxTicket = TicketCharger::GetMaxTicketByTier(after_.maxTicketTier);
    nextTicketCondition = TicketCharger::GetNextMaxTicketConditionByTier(after_.maxTicketTier);
}

int ExpCalculatedData::IncreasedExp() const {
    if (after_.stat != ComposerStatus::MaxStat()) return TotalExp();

    // From 40 experience, with needs of 100 and 150 left to the top, this gives 210. Starting at
    // the top, the sum is not above 0 and counts as 0.
    int needed = -before_.exp;
    for (int stat = before_.stat; stat < after_.stat; ++stat) needed += ComposerStatus::CalcExpNext(stat);
    return std::max(0, needed);
}

std::string ExpCalculatedData::ToString() const {
    return Engine::Format("composer {0}: +{1} exp, level {2} to {3}", targetComposer_->Code(), TotalExp(), before_.stat,
                          after_.stat);
}

}  // namespace Program::Presents::Helper
