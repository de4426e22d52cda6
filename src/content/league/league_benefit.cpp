/*
 * Turns the sheet rows of one league tier into prizes that can be looked up by final place.
 * FromSheet splits the rows between a map keyed by grade and a single default prize, and Get falls
 * back on that default when the map lacks the place. Each prize keeps its row and looks up the
 * row's item once, in its constructor.
 */
#include "content/league/league_benefit.h"

#include "foundation/containers/array_extension.h"
#include "foundation/models/model.h"
#include "platform/runtime/json.h"

namespace Program::Model::Service::Content {

using Domain::Asset::ItemData;
using Domain::Asset::LeagueBenefitData;
using Domain::Type::ItemCategoryType;
using Engine::Json;
using Engine::MakeShared;
using Engine::Shared;

namespace {

// Gives FromSheet a default prize to start from, so the list's default is not null even when the
// tier has no such row.
Shared<LeagueBenefit> NoBenefit(int tier) {
    auto row = MakeShared<LeagueBenefitData>();
    row->code = -1;
    row->tier = tier;
    row->item = -1;
    return MakeShared<LeagueBenefit>(std::move(row));
}

}  // namespace

ItemCategoryType LeagueBenefit::Provide::Category() const {
    return item_ ? static_cast<ItemCategoryType>(item_->category) : ItemCategoryType::None;
}

std::string LeagueBenefit::Provide::ToString() const {
    return Json().Set("item", Engine::ToJson(item_)).Set("quantity", quantity_).ToString();
}

LeagueBenefit::LeagueBenefit(Shared<LeagueBenefitData> row) : assetModel_(std::move(row)) {
    // provides_ ends up with one entry when the item is found and stays empty otherwise, so
    // GetProvide(0) can be null.
    if (auto item = MVC::Model<int64_t, ItemData>::Get(assetModel_->item)) {
        provides_.push_back(MakeShared<Provide>(std::move(item), assetModel_->quantity));
    }
}

Shared<LeagueBenefit::Provide> LeagueBenefit::GetProvide(int index) const {
    return Ext::Collection::ArrayExtension::GetAtSafe(provides_, index);
}

std::string LeagueBenefit::ToString() const {
    return assetModel_->ToString();
}

Shared<LeagueBenefitList> LeagueBenefitList::FromSheet(int tier) {
    ByRank benefits;
    Shared<LeagueBenefit> defaultBenefit = NoBenefit(tier);

    for (const auto& row : MVC::Model<int64_t, LeagueBenefitData>::Values()) {
        // Both targets below are assignable: a row of grade 3 replaces benefits[3], while one of
        // grade 0 or less replaces the default.
        if (row->tier != tier) continue;
        (row->grade > 0 ? benefits[row->grade] : defaultBenefit) = MakeShared<LeagueBenefit>(row);
    }
    return MakeShared<LeagueBenefitList>(tier, std::move(benefits), std::move(defaultBenefit));
}

Shared<LeagueBenefit> LeagueBenefitList::Get(int rank) const {
    const auto* benefit = Engine::FindValue(benefits_, rank);
    return benefit ? *benefit : defaultBenefit_;
}

std::vector<Shared<LeagueBenefit>> LeagueBenefitList::Benefits() const {
    std::vector<Shared<LeagueBenefit>> all;
    for (const auto& [rank, benefit] : benefits_) all.push_back(benefit);
    all.push_back(defaultBenefit_);
    return all;
}

std::string LeagueBenefitList::ToString() const {
    return Engine::Format("[{0}]", Engine::Join(",\n", Benefits()));
}

}  // namespace Program::Model::Service::Content
