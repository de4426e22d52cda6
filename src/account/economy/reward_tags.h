#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/domain/analytics_types.h"
#include "core/domain/play_types.h"

/// The tags that say where a queued reward comes from, and so how it is credited and shown.
namespace Program::Model::Service::Content::RewardTag {

// Whole tags.
inline constexpr std::string_view WELCOME_GIFT = "welcomeGift";
inline constexpr std::string_view POST_ATTACHMENT = "post_attachment";
inline constexpr std::string_view ACHIEVEMENT = "achievement";
inline constexpr std::string_view TOUR_FIRST_CLEAR = "tour_first";
inline constexpr std::string_view LEAGUE_COMFORT_TICKET = "leagueComfortTicketBenefit";
inline constexpr std::string_view LEAGUE_TICKETS = "l.ticket.reward";
inline constexpr std::string_view UNLOCK_TOUR_PACK = "unlockTourPack";
inline constexpr std::string_view SUBSCRIBE_TOUR_PACK = "subscribeTourPackBenefit";

// Beginnings, followed by the code of the stage's first pattern.
inline constexpr std::string_view COLLECTION_PLAY = "c.reward:";
inline constexpr std::string_view TOUR_PLAY = "t.reward:";
inline constexpr std::string_view LEAGUE_PLAY = "l.reward:";

// Beginnings, followed by a pattern list.
inline constexpr std::string_view TOUR_UNLOCK_PATTERN = "tour_unlock_pattern";
inline constexpr std::string_view POST_UNLOCK_PATTERN = "post_unlock_pattern";

// Beginnings, followed by the piano's code, the pack's code, and whatever the server adds.
inline constexpr std::string_view TOUR_UNLOCK_PIANO = "tour_unlock_piano";
inline constexpr std::string_view UPDATED_TOUR_PACK = "updatedTourPack";
inline constexpr std::string_view ADS = "ads.";

/// The beginning and its argument, with one colon between them.
std::string Make(std::string_view beginning, std::string_view argument);
std::string Make(std::string_view beginning, int64_t code);

/// The number behind the colon.
std::optional<int64_t> CodeIn(std::string_view tag);

struct UnlockedPattern {
    Domain::Type::PatternType type;
    int64_t code;
};

/// "post_unlock_pattern:Easy=1013,Normal=1011". Reading skips a pair that is damaged.
std::string Make(std::string_view beginning, std::span<const UnlockedPattern> patterns);
std::vector<UnlockedPattern> PatternsIn(std::string_view tag);

/// What analytics is told when the reward is credited; for some tags, nothing.
std::optional<Domain::Type::Analytics::GainSourceType> GainSourceOf(std::string_view tag);

/// The line under LEAGUE_TICKETS for a reward with this tag that was folded into it; empty for an unknown tag.
std::string LeagueLabelOf(std::string_view tag);

}  // namespace Program::Model::Service::Content::RewardTag
