#pragma once

#include <cstdint>
#include <vector>

#include "core/singleton/singleton.h"
#include "net/records/piano_data.h"

namespace Program::Model::Service::Content {

class PianoItem;

/// One upgrade level, which is the same for every piano; statically, the table of them.
class PianoLevel : public Core::ContentsSingleton<PianoLevel> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    static int Count();
    static std::vector<Engine::Shared<PianoLevel>> AllLevels();
    /// Null when there is none.
    static Engine::Shared<PianoLevel> GetLevel(int64_t code);

    explicit PianoLevel(Engine::Shared<Domain::Asset::PianoUpgradeData> row) : assetModel_(std::move(row)) {}

    /// The level's number.
    int64_t Code() const { return assetModel_->code; }
    /// The gold that it costs to reach this level.
    int Price() const { return assetModel_->price; }
    bool CanPayment(const Engine::Shared<PianoItem>& /*piano*/, int money) const { return money >= Price(); }

    // What the level adds to a piano's own bonus of that kind.
    int AddedScore() const { return assetModel_->score; }
    int AddedGameMoney() const { return assetModel_->gold; }
    int AddedExp() const { return assetModel_->exp; }
    int AddedEnergy() const { return assetModel_->energy; }
    int AddedShield() const { return assetModel_->shield; }
    int GetAddedValue(Domain::Type::AdvantageType type) const;

    void Dispose() { assetModel_ = nullptr; }
    std::string ToString() const;

private:
    Engine::Shared<Domain::Asset::PianoUpgradeData> assetModel_;
};

}  // namespace Program::Model::Service::Content
