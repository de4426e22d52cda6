/*
 * Checks the nickname of a new player and creates the user with starting goods and welcome
 * letters. The two steps are separate: creation does not check the name itself, so the check has
 * to come first.
 */
#include "server/game/enrolment.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "server/game/goods.h"
#include "server/game/letters.h"

namespace Server {
namespace {

constexpr int STARTING_GOLD = 3000;
constexpr int STARTING_DIAMONDS = 150;

bool HasAllowedUnits(const std::u16string& nickname, const std::vector<NicknameRange>& ranges) {
    for (size_t i = 0; i < nickname.size(); ++i) {
        const int unit = nickname[i];
        // The first range that holds the unit decides, so the order of the ranges matters where
        // they overlap. A unit in no range spoils the name.
        const auto range =
            std::ranges::find_if(ranges, [&](const auto& r) { return r.first <= unit && unit <= r.last; });
        if (range == ranges.end()) return false;
        // The first unit must be allowed to begin a name. A later one is compared with its
        // predecessor, so "aa" fails unless the range of "a" permits repeats.
        if (i == 0 ? !range->mayBegin : unit == nickname[i - 1] && !range->mayRepeat) return false;
    }
    return true;
}

void GiveStartingGoods(Player& player) {
    const Catalogue& catalogue = player.catalogue;
    player.Credit(GOLD_ITEM, STARTING_GOLD);
    player.Credit(DIAMOND_ITEM, STARTING_DIAMONDS);
    player.Credit(TICKET_ITEM, player.TicketLimit());

    // The piano with the lowest id is given already equipped, since the bonuses of a play are read
    // from the equipped piano's row.
    const int64_t firstPiano = catalogue.pianos.begin()->first;
    player.database.Run("INSERT INTO pianos (owner, pianoId, equip) VALUES (?, ?, 1)", {player.id, firstPiano});

    const int64_t firstPiece = catalogue.FirstPiece();
    for (const auto& [code, pattern] : catalogue.patterns)
        if (pattern.music == firstPiece) Unlock(player, code);
}

}  // namespace

void RequireFreeNickname(World& world, const std::string& nickname) {
    const Catalogue& catalogue = world.catalogue;
    // Length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    const std::u16string units = utf8::utf8to16(nickname);
    const auto length = std::ssize(units);
    Require(length >= catalogue.settings.shortestNickname && length <= catalogue.settings.longestNickname,
            Code::NicknameLength);
    Require(HasAllowedUnits(units, catalogue.nicknameRanges), Code::BadNickname);

    const bool taken = world.database.Exists("SELECT 1 FROM users WHERE nickname = ?", {nickname}) ||
                       std::ranges::count(catalogue.rivals, nickname, &Rival::nickname) > 0;
    Require(!taken, Code::NicknameTaken);
}

int64_t CreateUser(World& world, const Login& login, const std::string& nickname, int channel) {
    // The insert returns the new id, which the Player needs before anything can be given to it.
    // Ticket recharging is counted from this moment.
    Player player(world,
                  world.database.Integer(
                      "INSERT INTO users (nickname, channel, lastTicketCharge) VALUES (?, ?, ?) RETURNING objectId",
                      {nickname, channel, world.now}));
    world.database.Run("UPDATE logins SET owner = ? WHERE objectId = ?", {player.id, login.id});

    GiveStartingGoods(player);
    PostWelcome(player);
    return player.id;
}

}  // namespace Server
