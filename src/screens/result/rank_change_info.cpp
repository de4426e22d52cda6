/*
 * Writes the rank and score with grouped digits and switches the change labels on or off. Enabling
 * the component requests an alignment, which the next late update carries out.
 */
#include "screens/result/rank_change_info.h"

#include "foundation/text/grouped_numbers.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::RankUp {

using Ext::String::StringExtension::ToCommaSeparatedStringL;

void RankChangeInfo::SetRank(int64_t value) {
    Elements::SetText(rank, ToCommaSeparatedStringL(value));
}

void RankChangeInfo::SetScore(int64_t value) {
    Elements::SetText(score, ToCommaSeparatedStringL(value));
}

void RankChangeInfo::SetIsShowChange(bool shown) {
    rankUp->SetIndex(shown ? 1 : 0);
}

void RankChangeInfo::LateEachFrame() {
    // Reading the flag also clears it, so the labels are aligned once per enabling and not on each
    // frame.
    if (!std::exchange(needsAlignment_, false)) return;

    changeRank->UpdateAlignment();
    changeScore->UpdateAlignment();
}

}  // namespace Program::View::Content::RankUp
