#pragma once

#include "content/composers/composer.h"
#include "content/composers/composer_status.h"
#include "content/game/game_bonuses.h"

namespace Program::Presents::Helper {

/// What a play's experience does to the player's levels and ticket tier. Making one changes none of them, but reports
/// each level gained to the analyst.
class ExpCalculatedData {
public:
    using ComposerPtr = Engine::Shared<Model::Service::Content::Composer>;
    using Status = Engine::Shared<Model::Service::Content::ComposerStatus>;
    using ExpResult = Model::Service::Content::Game::ExpResult;

    struct Bundle {
        int stat = 0;       ///< The level with the composer.
        int totalStat = 0;  ///< The player's own level.
        int exp = 0, expNext = 0;
        float expRate = 0;
        int maxTicket = 0, maxTicketTier = 0;

        bool IsFullAtTop() const;
    };

    ExpCalculatedData(ExpResult expResult, ComposerPtr composer, Status status);

    int TotalExp() const { return expResult_.total; }
    const std::vector<ExpResult::Bonus>& Bonuses() const { return expResult_.bonuses; }
    const ComposerPtr& TargetComposer() const { return targetComposer_; }
    const Status& TargetCStatus() const { return targetCStatus_; }

    const Bundle& Before() const { return before_; }
    const Bundle& After() const { return after_; }
    /// What was left over beyond the top level.
    int RemainExp() const { return remainExp_; }
    bool HasRemainExp() const { return remainExp_ > 0; }

    bool IsUp() const { return after_.totalStat != before_.totalStat; }
    int UpCount() const { return std::max(0, after_.totalStat - before_.totalStat); }
    bool IsAlreadyMax() const { return before_.IsFullAtTop(); }
    bool IsMax() const { return after_.IsFullAtTop(); }

    /// The play's total, or only as much as it took to reach the top level.
    int IncreasedExp() const;

    std::string ToString() const;

private:
    void GainLevel(int& nextTicketCondition);

    ExpResult expResult_;
    ComposerPtr targetComposer_;
    Status targetCStatus_;
    Bundle before_, after_;
    int remainExp_ = 0;
};

}  // namespace Program::Presents::Helper
