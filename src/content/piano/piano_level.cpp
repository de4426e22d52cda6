/*
 * Builds the table of upgrade levels from the loaded rows when the singleton opens, and answers
 * lookups by code from it. Levels are handed out as shared pointers, so a caller may still hold
 * one when the table closes. Closing disposes of every level and so drops its row, after which the
 * price and the bonuses, which are read through that row, can no longer be asked for.
 */
#include "content/piano/piano_level.h"

#include "foundation/models/model.h"
#include "platform/runtime/log.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Service::Content {

using Domain::Type::AdvantageType;
using Engine::Shared;

class PianoLevel::_Singleton final : public ISingleton {
public:
    Engine::OrderedMap<int64_t, Shared<PianoLevel>> map;

    void OpenSingleton() override {
        for (const auto& row : MVC::Model<int64_t, Domain::Asset::PianoUpgradeData>::Values()) {
            // The first row of a code wins: of two rows with code 3, the second is logged and
            // skipped. GetLevel goes through Singleton(), so this instance must already be
            // reachable there when it opens.
            if (const auto old = GetLevel(row->code)) {
                Engine::Log::Error(Engine::Format(
                    "PIANO_LEVEL:DUPLICATED_CODE_EXCEPT:CODE:{0},\nMODEL:{1},\nOLD_MODEL:{2}", row->code, row, old));
                continue;
            }
            map[row->code] = Engine::MakeShared<PianoLevel>(row);
        }
    }

    void CloseSingleton() override {
        for (const auto& [code, level] : map) level->Dispose();
    }
};

Shared<Core::ISingleton> PianoLevel::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

int PianoLevel::Count() {
    return static_cast<int>(Singleton().map.size());
}

std::vector<Shared<PianoLevel>> PianoLevel::AllLevels() {
    std::vector<Shared<PianoLevel>> levels;
    for (const auto& [code, level] : Singleton().map) levels.push_back(level);
    return levels;
}

Shared<PianoLevel> PianoLevel::GetLevel(int64_t code) {
    const auto* found = Engine::FindValue(Singleton().map, code);
    // PianoItem looks up one past its own level and takes null to mean the top.
    return found ? *found : nullptr;
}

int PianoLevel::GetAddedValue(AdvantageType type) const {
    switch (type) {
        case AdvantageType::ScoreBonus: return AddedScore();
        case AdvantageType::GoldBonus: return AddedGameMoney();
        case AdvantageType::ExpBonus: return AddedExp();
        case AdvantageType::EnergyBonus: return AddedEnergy();
        case AdvantageType::AutoShield: return AddedShield();
    }
    // Reached by a kind that has no case above, which adds nothing.
    return 0;
}

std::string PianoLevel::ToString() const {
    return Engine::ToText(assetModel_);
}

}  // namespace Program::Model::Service::Content
