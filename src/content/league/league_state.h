#pragma once

#include "content/league/league.h"

namespace Program::Model::Service::Content {

/// For the service's own source files.
class League::_Singleton : public Core::ISingleton {
public:
    _Singleton();

    void OpenSingleton() override;
    void CloseSingleton() override { marbleIcons.clear(); }

    Engine::Shared<League> currentLeague;
    GroupEntity keepLeagueGroupEntity;
    const bool useFakeUserData = true;  ///< Whether groups are filled up with ghosts.
    const int loadTimeLimit;            ///< Seconds to wait for a group's players.
    Engine::OrderedMap<int64_t, Engine::Shared<MarbleIcon>> marbleIcons;
    const std::string timerFormat;
    std::vector<FilePath> medals;                           ///< By tier.
    std::vector<Engine::Shared<BenefitList>> benefitTable;  ///< By tier.
};

}  // namespace Program::Model::Service::Content
