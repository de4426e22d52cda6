#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/domain/store_types.h"
#include "net/records/item_data.h"
#include "net/records/league_data.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Service::Content {

/// The prize for one final place in one tier, known as `League::Benefit`.
class LeagueBenefit {
public:
    class Provide {
    public:
        Provide(Engine::Shared<Domain::Asset::ItemData> item, int quantity)
            : item_(std::move(item)), quantity_(quantity) {}

        const Engine::Shared<Domain::Asset::ItemData>& RawItem() const { return item_; }
        Domain::Type::ItemCategoryType Category() const;
        int Quantity() const { return quantity_; }
        std::string ToString() const;

    private:
        Engine::Shared<Domain::Asset::ItemData> item_;
        int quantity_;
    };

    /// A row whose item does not exist provides nothing.
    explicit LeagueBenefit(Engine::Shared<Domain::Asset::LeagueBenefitData> row);

    int64_t Code() const { return assetModel_->code; }
    int64_t Tier() const { return assetModel_->tier; }
    int Rank() const { return assetModel_->grade; }
    bool IsDefault() const { return Rank() == 0; }

    const std::vector<Engine::Shared<Provide>>& Provides() const { return provides_; }
    int GetProvideCount() const { return static_cast<int>(provides_.size()); }
    /// Null out of range.
    Engine::Shared<Provide> GetProvide(int index) const;

    std::string ToString() const;

private:
    Engine::Shared<Domain::Asset::LeagueBenefitData> assetModel_;
    std::vector<Engine::Shared<Provide>> provides_;
};

/// The prizes of one tier, known as `League::BenefitList`.
class LeagueBenefitList {
public:
    using ByRank = Engine::OrderedMap<int, Engine::Shared<LeagueBenefit>>;

    /// From the tier's rows of the sheet; of two for one place, the later counts.
    static Engine::Shared<LeagueBenefitList> FromSheet(int tier);

    LeagueBenefitList(int64_t tier, ByRank benefits, Engine::Shared<LeagueBenefit> defaultBenefit)
        : tier_(tier), benefits_(std::move(benefits)), defaultBenefit_(std::move(defaultBenefit)) {}

    int64_t Tier() const { return tier_; }
    /// The default for a place without a prize of its own.
    Engine::Shared<LeagueBenefit> Get(int rank) const;
    const Engine::Shared<LeagueBenefit>& GetDefaultBenefit() const { return defaultBenefit_; }
    /// The default last.
    std::vector<Engine::Shared<LeagueBenefit>> Benefits() const;

    std::string ToString() const;

private:
    int64_t tier_;
    ByRank benefits_;
    Engine::Shared<LeagueBenefit> defaultBenefit_;
};

}  // namespace Program::Model::Service::Content
