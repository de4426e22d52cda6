#pragma once

#include <string>

#include "screens/ranking/ranking_label.h"
#include "views/lists/view_datas.h"

namespace Program::View::Content::Ranking {

/// One row of a ranking. Of each picture, the sprite counts before the path.
struct RankingViewData {
    using Path = Shared<Common::PianoObject::Path>;

    RankingViewData() = default;
    RankingViewData(const RankingViewData&) = default;
    RankingViewData& operator=(const RankingViewData&) = default;
    virtual ~RankingViewData() = default;

    int64_t rank = 0;
    std::string nickname, level;
    std::string score;  ///< A short ranking hides a row without one.
    int slotType = 0;
    RankingLabel::UserType userType = RankingLabel::UserType::Another;
    Common::PianoObject::State pianoTier = Common::PianoObject::State::Tier1;
    Shared<Engine::Sprite> pianoIcon;
    Path pianoIconAsync;
    Shared<Engine::Sprite> pianoBackground;
    Path pianoBackgroundAsync;
    std::string outOfRank;
    RankingLabel::RankType rankType = RankingLabel::RankType::Number;
    double accuracy = 0;  ///< From 0 to 1.
};

class RankingViewDatas : public Common::ViewDatas<RankingViewData> {
public:
    using ViewDatas::ViewDatas;
};

}  // namespace Program::View::Content::Ranking
