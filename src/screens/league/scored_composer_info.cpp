/*
 * Fills a composer label and a score text and drives the clip over them. A caller starts the clip
 * with PlayAnimation and can poll IsPlaying to learn when it has ended.
 */
#include "screens/league/scored_composer_info.h"

#include "foundation/text/grouped_numbers.h"
#include "platform/engine/animation/clip_player.h"

namespace Program::View::Content::LeaguePlay {

namespace {

constexpr const char* NOTHING = "-";

}  // namespace

void ScoredComposerInfo::SetTitle(std::string_view title) {
    composerInfo->SetTitle(title.empty() ? NOTHING : title);
}

void ScoredComposerInfo::SetScore(int score) {
    Elements::SetText(scoreText, score > 0 ? Ext::String::StringExtension::ToCommaSeparatedStringI(score) : NOTHING);
}

void ScoredComposerInfo::PlayAnimation() {
    anim->Play();
}

bool ScoredComposerInfo::IsPlaying() const {
    return anim->IsPlaying();
}

}  // namespace Program::View::Content::LeaguePlay
