// Reads the sheets into a Catalogue. tools/content/sheets/schema.py names the short keys.

#include <algorithm>

#include <fmt/core.h>

#include "server/protocol/value.h"
#include "server/sheets/catalogue.h"
#include "server/storage/files.h"

namespace Server {
namespace {

/// Every sheet of the bundles, by name.
class Sheets {
public:
    // Each channel's bundle file maps sheet names to versions, and the version is part of the
    // sheet's path: version 7 of "itemdata" in "common" is data/client/common/7/itemdata.json. The
    // store's channel is read second, so its sheet replaces a common one of the same name.
    Sheets(const std::filesystem::path& cdn, const std::string& storeChannel) {
        for (const std::string& channel : {std::string("common"), storeChannel}) {
            const Value versions = Read(cdn, fmt::format("bundle/{}.json", channel));
            for (const auto& [name, version] : versions.Members())
                sheets_[name] = Read(cdn, fmt::format("data/client/{}/{}/{}.json", channel, version.Integer(), name));
        }
    }

    // A sheet that no bundle lists is an error, but a listed one whose root is not an array reads
    // as having no rows.
    const Array& operator[](const std::string& name) const {
        const auto found = sheets_.find(name);
        if (found == sheets_.end()) throw std::runtime_error("no bundle lists the sheet " + name);
        return found->second.Elements();
    }

private:
    // Throws with the file's path when its content does not parse, so loading stops at the first
    // unreadable sheet.
    static Value Read(const std::filesystem::path& cdn, const std::string& file) {
        auto value = Value::Parse(ReadFileBelow(cdn, file).value_or(""));
        if (!value) throw std::runtime_error("cannot read " + (cdn / file).string());
        return std::move(*value);
    }

    std::map<std::string, Value> sheets_;
};

/// A cell as an int or an enumeration; 0 when it is missing.
template <class T = int>
T As(const Value& cell) {
    // The number is not checked against the enumeration's range. Only whole numbers count: a cell
    // written as 2.0 is held as a double and reads as 0.
    return static_cast<T>(cell.Integer());
}

std::optional<int64_t> OptionalTime(const Value& cell) {
    // Keeps a missing time apart from the time 0, which As could not do.
    return cell.IsNull() ? std::nullopt : std::optional(cell.Integer());
}

Settings ReadSettings(const Array& rows) {
    std::map<int64_t, Value> config;
    for (const Value& row : rows) config[row["c"].Integer()] = row;

    // Whole settings are in column "i" and fractional ones in "d". For an id without a row,
    // config[id] inserts a null Value whose cells are null too, so the default in Settings stays.
    const auto read = [&]<class T>(int64_t id, T& setting) {
        const Value& cell = config[id][std::is_integral_v<T> ? "i" : "d"];
        if (!cell.IsNull()) setting = static_cast<T>(cell.Real());
    };

    Settings settings;
    read(1, settings.shortestNickname);
    read(2, settings.longestNickname);
    read(8, settings.ticketSeconds);
    read(15, settings.rankingLength);
    read(17, settings.advertsPerDay);
    read(20, settings.welcomeTickets);
    read(21, settings.rankingPageSize);
    read(1000011, settings.scorePerComposerLevel);
    read(1000014, settings.goldPerComposerLevel);
    read(1557000, settings.postboxSize);
    read(2000201, settings.zoneOffsetMs);
    read(2000601, settings.promotedPlaces);
    read(2000602, settings.demotedPlaces);
    return settings;
}

void ReadMusic(const Sheets& sheets, Catalogue& catalogue) {
    // A pattern names only its music, so the composer has to be joined in from the music sheet. A
    // pattern whose music has no row there makes at() throw and ends the loading.
    std::map<int64_t, int64_t> composers;
    for (const Value& row : sheets["musicdata"]) composers[row["c"].Integer()] = row["cps"].Integer();

    for (const Value& row : sheets["patterndata"]) {
        catalogue.patterns[row["c"].Integer()] = {
            .code = row["c"].Integer(),
            .music = row["m"].Integer(),
            .composer = composers.at(row["m"].Integer()),
            .difficulty = As<Difficulty>(row["pty"]),
            .level = As(row["d"]),
            .notes = As(row["tc"]),
            .gold = As(row["cbg"]),
            .goldPerStar = As(row["csb"]),
        };
    }
    for (const Value& row : sheets["composerstatdata"]) catalogue.composerLevels[row["c"].Integer()] = As(row["e"]);
}

// The rows do not carry their difficulty, because each difficulty has a sheet of its own; the
// caller supplies it. Missing reward cells read as 0, which means no reward.
void ReadStages(const Array& rows, Difficulty difficulty, Catalogue& catalogue) {
    for (const Value& row : rows) {
        catalogue.stages.push_back({
            .code = row["c"].Integer(),
            .pack = row["pid"].Integer(),
            .number = As(row["s"]),
            .difficulty = difficulty,
            .pattern = row["pi"].Integer(),
            .mission = As<Stage::Mission>(row["mt2"]),
            .target = row["mv2"].Integer(),
            .gold = row["gr"].Integer(),
            .diamonds = row["jr"].Integer(),
            .rewardPattern = row["ptr"].Integer(),
            .rewardPiano = row["pr"].Integer(),
        });
    }
}

void ReadTour(const Sheets& sheets, Catalogue& catalogue) {
    // The order of these calls matters to PackOf, which takes the first stage that uses a pattern.
    // If an Easy stage of pack 2 and a Hard stage of pack 5 shared one, the answer would be 2.
    ReadStages(sheets["toureasystagedata"], Difficulty::Easy, catalogue);
    ReadStages(sheets["tournormalstagedata"], Difficulty::Normal, catalogue);
    ReadStages(sheets["tourhardstagedata"], Difficulty::Hard, catalogue);
    ReadStages(sheets["tourmasterstagedata"], Difficulty::Master, catalogue);
    for (const Value& row : sheets["tourpackdata"]) catalogue.packPrices[row["c"].Integer()] = As(row["u"]);
}

std::map<int64_t, Product> ReadProducts(const Array& rows) {
    constexpr int PAID_IN_GOLD = 2;

    std::map<int64_t, Product> products;
    for (const Value& row : rows) {
        // The bonus quantity is folded in: 100 with a bonus of 20 is stored as 120, and a missing
        // bonus adds 0. Any payment number except PAID_IN_GOLD, even a missing one, gives diamonds
        // as the currency.
        products[row["c"].Integer()] = {
            .item = row["it"].Integer(),
            .quantity = row["q"].Integer() + row["bq"].Integer(),
            .currency = As(row["pm"]) == PAID_IN_GOLD ? GOLD_ITEM : DIAMOND_ITEM,
            .price = row["p"].Integer(),
            .sku = row["sk"].Text(),
            .startAt = OptionalTime(row["s"]),
            .endAt = OptionalTime(row["e"]),
        };
    }
    return products;
}

void ReadShop(const Sheets& sheets, Catalogue& catalogue) {
    for (const Value& row : sheets["itemdata"]) {
        // The cell is a text that itself contains JSON, and the amount is the first element of its
        // array: "[30]" gives 30. Text that does not parse becomes null, whose element 0 is null
        // as well, so the amount is 0.
        const Value options = Value::Parse(row["o"].Text()).value_or(Value());
        catalogue.items[row["c"].Integer()] = {As<Item::Kind>(row["ct"]), options[0].Integer()};
    }

    catalogue.diamondProducts = ReadProducts(sheets["storediamonddata"]);
    catalogue.ticketProducts = ReadProducts(sheets["storeticketdata"]);
    catalogue.goldProducts = ReadProducts(sheets["storegolddata"]);
    catalogue.playProducts = ReadProducts(sheets["storegameitemdata"]);

    // The store sheet describes the memberships and the active sheet selects which of them enter
    // the catalogue. An active code without a store row makes at() throw.
    const auto memberships = ReadProducts(sheets["storesubscriptiondata"]);
    for (const Value& row : sheets["activesubscriptiondata"])
        catalogue.membershipProducts[row["c"].Integer()] = memberships.at(row["c"].Integer());
}

Piano ReadPiano(const Value& row) {
    Piano piano{.isOrdinary = As(row["t"]) == 0};
    // The slot is the suffix of the column names: slot "1" reads "o1" and "od1". Empty slots must
    // be skipped, since As would turn a missing cell into 0, which is PianoBonus::Score.
    for (const std::string slot : {"1", "2"})
        if (!row["o" + slot].IsNull())
            piano.bonuses.emplace_back(As<PianoBonus>(row["o" + slot]), As(row["od" + slot]));

    // A missing measure would likewise read as 0, which is Measure::Clears, and give the piano a
    // condition that the sheet does not state.
    for (const std::string slot : {"1", "2", "3"}) {
        if (row["at" + slot].IsNull()) continue;
        piano.achievements.push_back({As<Achievement::Measure>(row["at" + slot]),
                                      As<Achievement::Comparison>(row["aop" + slot]), row["au" + slot].Integer()});
    }
    return piano;
}

void ReadAccount(const Sheets& sheets, Catalogue& catalogue) {
    for (const Value& row : sheets["pianodata"]) catalogue.pianos[row["c"].Integer()] = ReadPiano(row);
    // The three bonuses must stay in the order of PianoBonus: score, gold, experience.
    for (const Value& row : sheets["pianoupgradedata"])
        catalogue.pianoLevels[row["c"].Integer()] = {As(row["p"]), {As(row["sc"]), As(row["gd"]), As(row["ex"])}};
    for (const Value& row : sheets["ticketbonusdata"]) catalogue.ticketLimits[row["ts"].Integer()] = As(row["mt"]);
    for (const Value& row : sheets["resetdata"])
        catalogue.resetPrices[row["c"].Integer()] = {As(row["n"]), As(row["m"])};
    // The two flags have to be numbers in the sheet. Any whole number but 0 is true, whereas a
    // JSON true holds no integer and would read as false.
    for (const Value& row : sheets["nicknamevalidatedata"])
        catalogue.nicknameRanges.push_back({As(row["m"]), As(row["mx"]), As<bool>(row["f"]), As<bool>(row["cs"])});
}

void ReadLeague(const Sheets& sheets, Catalogue& catalogue) {
    for (const Value& row : sheets["leaguescheduledata"])
        catalogue.schedule[row["c"].Integer()] = {row["ci1"].Integer(), row["ci2"].Integer(), row["ci3"].Integer()};
    // The threshold is read with Real because it may have a fraction; As would read 98.5 as 0.
    for (const Value& row : sheets["scorebonusdata"])
        catalogue.scoreBonuses.push_back({As<ScoreBonus::Measure>(row["t"]), row["v"].Real(), As(row["b"])});
    for (const Value& row : sheets["marbledata"])
        catalogue.marbles.push_back({row["c"].Integer(), As<Marble::Measure>(row["ic"]), As(row["v"])});
    // Keyed by kind and not by code, so of two rows with the same kind the later one wins.
    for (const Value& row : sheets["leaguefeeddata"]) catalogue.feedCodes[As<FeedKind>(row["t"])] = row["c"].Integer();
    for (const Value& row : sheets["leaguebenefitdata"])
        catalogue.prizes[{As(row["t"]), As(row["g"])}] = {row["i"].Integer(), row["q"].Integer()};

    for (const Value& row : sheets["publicuserdata"]) {
        catalogue.rivals.push_back({
            .code = row["c"].Integer(),
            .nickname = row["n"].Text(),
            .tier = As(row["t"]),
            .level = As(row["l"]),
            .piano = row["p"].Integer(),
            .pianoLevel = As(row["pl"]),
            .scores = {As(row["s1"]), As(row["s2"]), As(row["s3"])},
        });
    }
    // Stable, so that rivals of the same tier keep the order of the sheet.
    std::ranges::stable_sort(catalogue.rivals, {}, &Rival::tier);
}

}  // namespace

// The readers fill separate tables and copy what they need, so the sheets can be dropped on
// return. Any failure throws, and no half-filled catalogue gets out.
Catalogue Catalogue::Load(const std::filesystem::path& cdn, const std::string& channel) {
    const Sheets sheets(cdn, channel);
    Catalogue catalogue{.settings = ReadSettings(sheets["gameconfigdata"])};
    ReadMusic(sheets, catalogue);
    ReadTour(sheets, catalogue);
    ReadShop(sheets, catalogue);
    ReadAccount(sheets, catalogue);
    ReadLeague(sheets, catalogue);
    return catalogue;
}

}  // namespace Server
