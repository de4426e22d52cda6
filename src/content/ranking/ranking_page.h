/*
 * Holds one page of a ranking, for a chart or for a pack total, behind a single type. The
 * constructor fills it completely and there is no setter, so a page does not change its rows after
 * it is made. Callers read either the wrapped rows or the raw entities behind them.
 */
#pragma once

#include <vector>

#include "content/ranking/ranking_content_type.h"
#include "net/entities/score_entities.h"

namespace Program::Model::Service::Content {

// A declaration is enough here, because the page holds its rows through shared pointers.
class Ranking;

/// Consecutive rows of a ranking, known as `Ranking::Page`.
class RankingPage {
public:
    using Entities = std::vector<Engine::Shared<Domain::Entity::RankingEntity>>;

    static Engine::Shared<RankingPage> CreateByMusic(
        const std::vector<Engine::Shared<Domain::Entity::ScoreRanking>>& entities, int index);
    static Engine::Shared<RankingPage> CreateByTotal(
        const std::vector<Engine::Shared<Domain::Entity::TourRanking>>& entities, int index);
    RankingPage(RankingContentType contentType, Entities entities, int index);

    RankingContentType GetContentType() const { return contentType_; }
    /// The position of the first row in the whole ranking, from 0.
    int Index() const { return index_; }
    // Counts the rows left after null entries are dropped, so it can be lower than the number
    // received.
    int Count() const { return static_cast<int>(elements_.size()); }
    bool IsEmpty() const { return elements_.empty(); }
    bool HasRank() const { return !IsEmpty(); }

    /// Null out of range.
    Engine::Shared<Ranking> Item(int index) const;
    // A reference into the page, valid only while the page lives.
    const std::vector<Engine::Shared<Ranking>>& Elements() const { return elements_; }
    const Entities& RawEntities() const { return rawEntities_; }

private:
    RankingContentType contentType_;
    int index_;
    // Element i wraps rawEntities_[i] and is given the rank index_ + i + 1.
    std::vector<Engine::Shared<Ranking>> elements_;
    Entities rawEntities_;
};

}  // namespace Program::Model::Service::Content
