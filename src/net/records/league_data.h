#pragma once

#include <cstdint>
#include <string>

#include "net/records/asset_data.h"

namespace Program::Model::Domain::Asset {

/// The three composers of a league day; `code` is the day of the month, by server time.
struct LeagueScheduleData : Base::AssetData<int64_t> {
    int64_t composerId1 = 0;
    int64_t composerId2 = 0;
    int64_t composerId3 = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

/// A kind of message in the league's feed; `code` is the feed id that the server's entries name.
struct LeagueFeedData : Base::AssetData<int64_t> {
    int type = 0;         ///< Kind of the feed message.
    int value = 0;        ///< Parameter of the kind.
    int64_t message = 0;  ///< Locale id.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A reward of the league.
struct LeagueBenefitData : Base::AssetData<int64_t> {
    int tier = 0;      ///< A `LeagueTierType`.
    int grade = 0;     ///< Within the tier; 0 or less marks the tier's default reward.
    int64_t item = 0;  ///< Code of the rewarded `ItemData`.
    int quantity = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

/// A marble that league players collect.
struct MarbleData : Base::AssetData<int64_t> {
    int64_t name = 0;  ///< Locale id.
    int64_t icon = 0;  ///< Code of its `MarbleIconData`.
    int value = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

/// The picture of a marble.
struct MarbleIconData : Base::AssetData<int64_t> {
    std::string image;  ///< CDN file.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A public player who fills up league groups; `code` is that player's object id.
struct PublicUserData : Base::AssetData<int64_t> {
    std::string name;
    int level = 0;
    int tier = 0;       ///< A `LeagueTierType`.
    int64_t piano = 0;  ///< Code of the equipped piano.
    int pianoLevel = 0;
    int64_t scoreTotal = 0;
    int64_t scoreComp1 = 0;  ///< Score for the first composer.
    int64_t scoreComp2 = 0;
    int64_t scoreComp3 = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset
