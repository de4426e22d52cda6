#pragma once

#include "screens/labels/composer_info.h"
#include "screens/result/rank_change_info.h"
#include "screens/reward/reward_base_popup.h"

namespace Program::View::Pop::Content {

/// A better place in the ranking of a piece, or of a whole tour pack.
class RankUpPopup : public RewardBasePopup {
public:
    /// Also the index of the looks.
    enum class State { Music, Total };

    struct Params : RewardBasePopup::Params {
        State state = State::Music;
        Shared<Engine::Sprite> largeComposer;
        Common::DifficultLabel::Data difficultyData;
        std::string composerName, musicTitle, totalRankText;
        std::string myRankingText, scoreText, outOfRank;
        int64_t rank = 0, score = 0;
        bool isShowChange = false;
        std::string changeRank, changeScore;
    };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> indexableState;
    Ref<Common::ComposerInfo> composerInfo;
    Ref<Engine::Text> totalRankText;
    Ref<Common::DifficultLabel> difficultLabel;  ///< Of the total ranking.
    Ref<View::Content::RankUp::RankChangeInfo> rankChangeInfo;

    void SetState(State state);
    void SetTotalRankInfo(std::string_view text, Common::DifficultLabel::DiffType type);

protected:
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content
