#pragma once

#include <filesystem>
#include <map>

#include "server/protocol/refusal.h"
#include "server/sheets/rows.h"

namespace Server {

/// The configuration values that the server reads, with the client's defaults.
struct Settings {
    int shortestNickname = 2;
    int longestNickname = 12;
    int ticketSeconds = 600;
    int rankingLength = 500;
    int advertsPerDay = 0;
    int welcomeTickets = 5;
    int rankingPageSize = 100;
    int postboxSize = 100;
    int zoneOffsetMs = 32'400'000;
    int promotedPlaces = 3;
    int demotedPlaces = 3;
    double scorePerComposerLevel = 0.01;  ///< As a share of the score.
    double goldPerComposerLevel = 1;      ///< In percent.
};

/// The game's tables, from the very sheets that the client downloads. Maps are keyed by code unless they say otherwise.
struct Catalogue {
    /// Reads the bundles "common" and `channel` below the CDN's tree. Throws when a sheet is missing.
    static Catalogue Load(const std::filesystem::path& cdn, const std::string& channel);

    /// One difficulty's stages of a pack, in order.
    std::vector<Stage> StagesOf(int64_t pack, Difficulty difficulty) const;
    const Stage* FindStage(int64_t code, Difficulty difficulty) const;
    int64_t PackOf(const Pattern& pattern) const;
    std::vector<int64_t> PiecesOf(int64_t composer) const;

    /// The piece of the first stage, which a new player owns.
    int64_t FirstPiece() const;

    /// The prices after `count` earlier resets.
    ResetPrices ResetPricesAfter(int64_t count) const;

    Settings settings;
    std::map<int64_t, Pattern> patterns;
    std::map<int64_t, Item> items;
    std::map<int64_t, Product> diamondProducts, membershipProducts, ticketProducts, goldProducts, playProducts;
    std::vector<Stage> stages;
    std::map<int64_t, int> packPrices;  ///< In diamonds.
    std::map<int64_t, Piano> pianos;
    std::map<int64_t, PianoLevel> pianoLevels;
    std::map<int64_t, int> composerLevels;  ///< The experience that leads out of each.
    std::map<int64_t, int> ticketLimits;    ///< By the least total level.
    std::map<int64_t, ResetPrices> resetPrices;
    std::vector<NicknameRange> nicknameRanges;

    std::map<int64_t, std::array<int64_t, 3>> schedule;  ///< The league's composers, by day of the month.
    std::vector<ScoreBonus> scoreBonuses;
    std::vector<Marble> marbles;
    std::map<FeedKind, int64_t> feedCodes;
    std::map<std::pair<int, int>, Prize> prizes;  ///< By tier and place; place 0 is any other.
    std::vector<Rival> rivals;                    ///< Weakest tier first.
};

/// The row that a request names; refuses the request when there is none.
template <class Row>
const Row& Lookup(const std::map<int64_t, Row>& table, int64_t code, Code otherwise = Code::InvalidRequest) {
    const auto found = table.find(code);
    Require(found != table.end(), otherwise);
    return found->second;
}

/// Whether clearing or owning a piece at `played` also clears or unlocks it at `other`.
bool Covers(Difficulty played, Difficulty other);

}  // namespace Server
