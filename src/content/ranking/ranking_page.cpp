/*
 * Builds one page of ranking rows from the entities of a reply. Both factories copy their typed
 * pointers into a list of the common base type, and the constructor drops null entries and wraps
 * each remaining one as a Ranking. The wrapped rows and the raw list therefore match in length and
 * order.
 */
#include "content/ranking/ranking_page.h"

#include "content/ranking/ranking.h"
#include "foundation/containers/array_extension.h"

namespace Program::Model::Service::Content {

using Engine::MakeShared;
using Engine::Shared;

Shared<RankingPage> RankingPage::CreateByMusic(const std::vector<Shared<Domain::Entity::ScoreRanking>>& entities,
                                               int index) {
    return MakeShared<RankingPage>(RankingContentType::Music, Entities(entities.begin(), entities.end()), index);
}

Shared<RankingPage> RankingPage::CreateByTotal(const std::vector<Shared<Domain::Entity::TourRanking>>& entities,
                                               int index) {
    return MakeShared<RankingPage>(RankingContentType::Total, Entities(entities.begin(), entities.end()), index);
}

RankingPage::RankingPage(RankingContentType contentType, Entities entities, int index)
    : contentType_(contentType), index_(index), rawEntities_(std::move(entities)) {
    // Must come before the numbering, or a null entry would use up a rank.
    std::erase(rawEntities_, nullptr);

    // The increment happens before use, so a page with index 20 numbers its rows 21, 22, 23 and so
    // on.
    int64_t rank = index_;
    for (const auto& entity : rawEntities_) elements_.push_back(MakeShared<Ranking>(contentType_, entity, ++rank));
}

Shared<Ranking> RankingPage::Item(int index) const {
    return Ext::Collection::ArrayExtension::GetAtSafe(elements_, index);
}

}  // namespace Program::Model::Service::Content
