#pragma once

#include <optional>
#include <vector>

#include "core/domain/play_types.h"
#include "screens/league/league_view_data.h"
#include "views/popups/popup.h"

namespace Program::Model::Service::Content {
class Composer;
class ComposerStatus;
class Music;
class MusicPattern;
class MusicStatus;
class Tour;
class TourPackage;
}  // namespace Program::Model::Service::Content

/// Builds what the collection's and the league's pages show of the composers and their pieces. Wherever `rotation` is
/// set, a piece in rotation can be played although it is locked.
namespace Program::Presents::Helper::ComposerPageHelper {

namespace Models = Model::Service::Content;
namespace Unit = View::Content::CollectionPlay::ComposerPageUnit;
namespace LeagueUnit = View::Content::LeaguePlay::LeagueSelectPageUnit;
using Model::Domain::Type::PatternType;

// The observer keys that the pages follow.
inline constexpr const char* SUBSCRIBING = "account.subscribing";
inline constexpr const char* ALL_STATS = "cstatus.all";
inline constexpr const char* ONE_STAT = "cstatus.stat";
/// What ONE_STAT carries: a user's object id and a composer's code.
using StatArguments = std::vector<Engine::Value>;

// A value without a counterpart gives Easy.
PatternType GetPatternType(int categoryIndex);
int ToCategoryIndex(PatternType type);
/// The pages have no Master, and show Hard in its place.
PatternType WithoutMaster(PatternType type);

/// Golden for five stars with `useStateGolden`, and always with `forceGolden`, unless it is locked.
Unit::MusicButton::State QueryPatternState(const Models::MusicStatus& mstatus,
                                           const Engine::Shared<Models::MusicPattern>& pattern, bool rotation,
                                           bool useStateGolden, bool forceGolden, bool useLeagueRecord);
/// Whether the player may play the piece at the selected difficulty.
bool IsPlayable(const Models::Music& music, bool rotation);
/// The index is clamped to the composer's collectable pieces. Gives the piece, or null when there is none.
Engine::Shared<Models::Music> Preview(const Models::Composer& composer, int index);

/// Fills `target` anew with every composer of the catalogue.
void SetCollectionViewDatas(const Models::MusicStatus& mstatus, const Models::ComposerStatus& cstatus,
                            Unit::ComposerViewDatas::Records& target, bool rotation, bool useStateGolden);
/// Fills `target` anew with today's composers, and selects the one who was last selected, or else the first.
void SetLeagueViewDatas(const Models::ComposerStatus& cstatus, const Models::MusicStatus& mstatus,
                        LeagueUnit::LeagueComposerViewDatas& target, bool rotation);
/// Today's composers, each with the player's place and score.
Engine::Shared<LeagueUnit::MenuViewDatas> MakeMenuViewDatas();

// These bring stat points up to date. They ignore other users, and lists that do not match the catalogue or the day.
void UpdateComposerStat(Unit::ComposerViewDatas& datas, int64_t userObjectId);
void UpdateSpecificComposerStat(Unit::ComposerViewDatas& datas, const StatArguments& args);
void UpdateLeagueComposerStat(LeagueUnit::LeagueComposerViewDatas& datas, int64_t userObjectId);
void UpdateSpecificLeagueComposerStat(LeagueUnit::LeagueComposerViewDatas& datas, const StatArguments& args);

/// Tells which stage unlocks a piece, and offers to go there.
void ShowLockedMusicPopup(const Models::TourPackage& pack, const Models::Tour& stage, Engine::Action onTry,
                          View::Pop::Popup::OnResultCallback onResult = {});

}  // namespace Program::Presents::Helper::ComposerPageHelper
