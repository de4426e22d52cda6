/*
 * Runs the play of a single chart on top of PlaySession, which does the shared checks, the payment
 * and the handling of the result. The subclass adds what is particular to this mode: the chart
 * must be unlocked, the requests go to the collection API, and a locked chart has its own refusal.
 * The static functions forward to one singleton and translate its PlayOutcome into this class's
 * PlayResult.
 */
#include "content/session/collection_game.h"

#include "account/reply_codes.h"
#include "account/store/product_lists.h"
#include "content/session/play_session.h"
#include "content/settings/config.h"
#include "net/api/collection_game.h"

namespace Program::Model::Service::Content {

using Domain::Code::ApiCode;
using Engine::Shared;

namespace {

// Keys of configuration entries, not of products; the value stored under each one is what the
// product list is searched for.
constexpr int64_t CONFIG_OFFERED_ITEM_1 = 1554001;
constexpr int64_t CONFIG_OFFERED_ITEM_2 = 1554002;

Shared<Store::GameItemProduct> FindOfferedItem(int64_t configId) {
    return Store::GameItemProducts().Find(Config::GetInteger(configId, 0));
}

}  // namespace

class CollectionGame::_Singleton final : public PlaySession {
public:
    // Looked up when the singleton is built, so a configuration or product list that changes later
    // does not alter the offer.
    const Shared<Store::GameItemProduct> gameItemProduct1 = FindOfferedItem(CONFIG_OFFERED_ITEM_1);
    const Shared<Store::GameItemProduct> gameItemProduct2 = FindOfferedItem(CONFIG_OFFERED_ITEM_2);

    _Singleton() : PlaySession(GameModeType::CollectionPlay, Analyst::SpentSourceType::CollectionPlay) {}

private:
    PlayOutcome CheckChart(const Play& play) const override {
        // The null test also protects the base class: a pattern is only set when there is music,
        // and PlaySession::Check dereferences the music once this has passed.
        if (!play.pattern) return PlayOutcome::NoMusic;
        return IsUnlocked(*play.pattern) ? PlayOutcome::Ok : PlayOutcome::Locked;
    }

    void SendStart(const Play& play, const GameItemOrder& order, Reply reply) override {
        using enum ApiCode;
        // ToRefusal has an outcome for each of these codes, here or in the base class, so the two
        // lists need to be kept in step.
        HandleOnlyCodes({NOT_ENOUGH_TICKET, NOT_ENOUGH_DIAMOND, NOT_ENOUGH_GOLD, LOCKED_PATTERN});
        Api::Http::CollectionGame::start(play.pattern->Code(), order.storeGameItemCodes, order.useGameItemIds, reply);
    }

    PlayOutcome ToRefusal(ApiCode code) const override {
        return code == ApiCode::LOCKED_PATTERN ? PlayOutcome::Locked : PlaySession::ToRefusal(code);
    }

    void SendComplete(const Report& report, Reply reply) override {
        Api::Http::CollectionGame::complete(report.sessionId, report.miss, report.tier1, report.tier2, report.tier3,
                                            report.tier4, report.maxCombo, report.speed, report.fadeCondition, reply);
    }
};

Shared<Core::ISingleton> CollectionGame::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

bool CollectionGame::IsStarted() {
    return Singleton().IsStarted();
}

void CollectionGame::Start(const Shared<Music>& music, PatternType patternType, const GameItems& gameItems,
                           Callback callback) {
    // Null music gives a null pattern, which for a player who is logged in comes back as
    // NullReferenceMusicExcept.
    HoldSingleton()->Start(PlaySession::Play::Of(music, patternType, gameItems),
                           AsOutcomeCallback(std::move(callback)));
}

void CollectionGame::Complete(bool /*sandbox*/, Callback callback) {
    HoldSingleton()->Complete(AsOutcomeCallback(std::move(callback)));
}

Shared<Store::GameItemProduct> CollectionGame::GameItemProduct1() {
    return Singleton().gameItemProduct1;
}

Shared<Store::GameItemProduct> CollectionGame::GameItemProduct2() {
    return Singleton().gameItemProduct2;
}

}  // namespace Program::Model::Service::Content
