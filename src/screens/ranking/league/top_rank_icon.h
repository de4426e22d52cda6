#pragma once

#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::Ranking::League {

/// A medal for the first three places, and a number for the others.
class TopRankIcon : public Common::ManagedUIComponent {
public:
    static constexpr int TOP_RANK_COUNT = 3;

    // Set by the scene.
    Ref<Common::IndexableComponent> iconImage;  ///< Look 0 is the first place's.
    Ref<SharedStatus> rankTextStatus;           ///< Optional, like the text.
    Ref<Engine::Text> rankText;
    bool useText = true, useIcon = true;

    /// A rank below 1 shows nothing.
    void SetRank(int64_t rank);
    bool IsTopRank() const { return isTopRank_; }

    std::string RankText() const { return Elements::TextOf(rankText); }
    void SetRankText(std::string_view text) { Elements::SetText(rankText, text); }

private:
    bool isTopRank_ = false;
};

}  // namespace Program::View::Content::Ranking::League
