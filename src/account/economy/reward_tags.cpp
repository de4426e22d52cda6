/*
 * Builds and reads the text tags that travel with queued rewards. A tag is a beginning, a colon
 * and an argument, which is a number or a list of patterns. The Make functions write that form,
 * and CodeIn and PatternsIn take it apart again through ArgumentOf. GainSourceOf and LeagueLabelOf
 * only classify a tag, by comparing it with known texts. Nothing here keeps state.
 */
#include "account/economy/reward_tags.h"

#include "content/settings/locale.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"

namespace Program::Model::Service::Content::RewardTag {

using Domain::Type::PatternType;
using Domain::Type::Analytics::GainSourceType;

namespace {

// Cuts at the first colon, so later colons stay in the argument. The result is a view into the tag
// and must not outlive it.
std::string_view ArgumentOf(std::string_view tag) {
    const size_t colon = tag.find(':');
    return colon == std::string_view::npos ? std::string_view() : tag.substr(colon + 1);
}

std::optional<UnlockedPattern> ReadPair(std::string_view pair) {
    for (const PatternType type : {PatternType::Easy, PatternType::Normal, PatternType::Hard, PatternType::Master}) {
        const std::string name = Engine::Format("{0}=", type);
        if (!pair.starts_with(name)) continue;
        // "Easy=1013" gives Easy and 1013. With "Easy=x" the number fails, no later name fits, and
        // the pair yields nothing.
        if (const auto code = Engine::TryParseNumber<int64_t>(pair.substr(name.size())))
            return UnlockedPattern{type, *code};
    }
    return std::nullopt;
}

}  // namespace

std::string Make(std::string_view beginning, std::string_view argument) {
    // "c.reward:" already ends in a colon and "tour_unlock_pattern" does not; both come out with
    // one.
    return Engine::Format(beginning.ends_with(':') ? "{0}{1}" : "{0}:{1}", beginning, argument);
}

std::string Make(std::string_view beginning, int64_t code) {
    return Make(beginning, std::to_string(code));
}

std::optional<int64_t> CodeIn(std::string_view tag) {
    return Engine::TryParseNumber<int64_t>(ArgumentOf(tag));
}

std::string Make(std::string_view beginning, std::span<const UnlockedPattern> patterns) {
    std::vector<std::string> pairs;
    for (const auto& [type, code] : patterns) pairs.push_back(Engine::Format("{0}={1}", type, code));
    return Make(beginning, Engine::Join(",", pairs));
}

std::vector<UnlockedPattern> PatternsIn(std::string_view tag) {
    std::vector<UnlockedPattern> patterns;
    for (std::string_view rest = ArgumentOf(tag); !rest.empty();) {
        const std::string_view pair = rest.substr(0, rest.find(','));
        if (const auto pattern = ReadPair(pair)) patterns.push_back(*pattern);
        // The comma goes with the pair: "Easy=1013,Normal=1011" loses 10 characters, then 11. The
        // last pair has no comma, so the minimum keeps the cut within the view.
        rest.remove_prefix(std::min(pair.size() + 1, rest.size()));
    }
    return patterns;
}

std::optional<GainSourceType> GainSourceOf(std::string_view tag) {
    using enum GainSourceType;
    if (tag == WELCOME_GIFT) return WelcomeGift;
    if (tag.starts_with(COLLECTION_PLAY)) return CollectionPlayReward;
    if (tag.starts_with(TOUR_PLAY)) return TourPlayReward;
    // LEAGUE_TICKETS does not begin with LEAGUE_PLAY, so it needs its own comparison.
    if (tag.starts_with(LEAGUE_PLAY) || tag == LEAGUE_TICKETS) return LeaguePlayReward;
    if (tag == POST_ATTACHMENT || tag.starts_with(POST_UNLOCK_PATTERN)) return PostAttachment;
    if (tag == ACHIEVEMENT) return Achievement;
    if (tag == TOUR_FIRST_CLEAR || tag.starts_with(TOUR_UNLOCK_PATTERN) || tag.starts_with(TOUR_UNLOCK_PIANO)) {
        return TourFirstClear;
    }
    if (tag.starts_with(ADS)) return Ads;
    if (tag == LEAGUE_COMFORT_TICKET) return LeagueComfortBenefit;
    // The tour pack tags end here, as do unknown ones.
    return std::nullopt;
}

std::string LeagueLabelOf(std::string_view tag) {
    struct Label {
        std::string_view tag;
        int64_t text;
        const char* fallback;
    };
    static constexpr Label LABELS[] = {
        {"todayComposerPlay", LocaleCode::LEAGUE_REWARD_SUBTITLE_DAILY, "LEAGUE REWARD TODAY COMPOSER PLAY"},
        {"leagueWinningTicketBenefit", LocaleCode::LEAGUE_REWARD_SUBTITLE_RANKUP, "LEAGUE REWARD WIN"},
        {"marbleCollect", LocaleCode::LEAGUE_REWARD_SUBTITLE_MARBLE, "MARBLE COLLECT"},
        {"allMarbleCollect", LocaleCode::LEAGUE_REWARD_SUBTITLE_ALLMARBLE, "ALL MARBLE COLLECT"},
    };
    for (const Label& label : LABELS) {
        // The whole tag must match; one with an argument finds no label.
        if (label.tag == tag) return Locale::Get(label.text, label.fallback);
    }
    return {};
}

}  // namespace Program::Model::Service::Content::RewardTag
