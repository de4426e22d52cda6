#pragma once

#include "views/base/elements.h"
#include "views/widgets/icon_label.h"

namespace Program::View::Content::RankUp {

/// The player's rank and score, and what the play has added to each.
class RankChangeInfo : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> myRankingText, rank, outOfRank, scoreText, score;
    Ref<Common::IndexableComponent> rankUp;  ///< 1 shows the changes.
    Ref<Common::IconLabel> changeRank, changeScore;

    void SetMyRankingText(std::string_view text) { Elements::SetText(myRankingText, text); }
    void SetOutOfRank(std::string_view text) { Elements::SetText(outOfRank, text); }
    void SetScoreText(std::string_view text) { Elements::SetText(scoreText, text); }
    void SetRank(int64_t value);
    void SetScore(int64_t value);

    void SetIsShowChange(bool shown);
    void SetChangeRank(std::string_view text) { changeRank->SetText(text); }
    void SetChangeScore(std::string_view text) { changeScore->SetText(text); }

protected:
    void WhenEnabled() override { needsAlignment_ = true; }
    void LateEachFrame() override;

private:
    bool needsAlignment_ = false;
};

}  // namespace Program::View::Content::RankUp
