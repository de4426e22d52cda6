/*
 * Loads one user's chart status and standard records with two requests, and builds a MusicStatus
 * from the replies. Both steps and the final handler work on the one LoadData of the run: a reply
 * fills a list there and lowers `waiting`, which the step polls. The status is put together only
 * after both lists are in, so the callback gets either a complete one or null with Except.
 */
#include "content/music/music_status.h"
#include "net/api/collection_game.h"
#include "toolkit/tasks/coroutine_pipeline.h"

namespace Program::Model::Service::Content {

using Domain::Entity::MusicCollection;
using Domain::Entity::ScoreCollection;
using Engine::Routine;
using Engine::Shared;

/// Holds nothing: each load has its own state.
class MusicStatus::_Singleton : public ISingleton {};

namespace {

struct LoadData {
    int64_t userObjectId = 0;
    std::vector<Shared<ScoreCollection>> records;
    std::vector<Shared<MusicCollection>> ownMusics;
    MusicStatus::LoadResult ret = MusicStatus::LoadResult::Ok;
    MusicStatus::LoadCallback callback;
    // One flag serves both steps, which works only while a single request is out at a time.
    bool waiting = false;
};

using Pipeline = Ext::Quelt3D::CoroutinePipeline<LoadData>;
using Run = Pipeline::HandlerPtr;

/// Makes the run wait for a reply, whose rows go to `list`. A failure ends the run, and so does a reply without rows.
template <class Row>
Api::Http::Callback<Api::Http::List<Row>> AwaitList(const Run& run, std::vector<Shared<Row>> LoadData::* list) {
    // Raised while the argument for the request is still being built, thus before the request goes
    // out. Even a reply that came at once would find it raised and could lower it.
    run->Argument().waiting = true;

    return [run, list](const Api::Http::Handle& handle, const Api::Http::List<Row>& rows) {
        LoadData& data = run->Argument();
        data.waiting = false;

        if (Api::Http::IsSuccess(handle) && rows) {
            data.*list = *rows;
            // BuildStatus dereferences the rows unchecked, so null ones have to go here.
            std::erase(data.*list, nullptr);
        } else {
            // Set before the run is completed, so that LoadDone cannot take a failed load for a
            // good one.
            data.ret = MusicStatus::LoadResult::Except;
            run->Complete();
        }
    };
}

Routine LoadStepGetStatus(Run run) {
    Api::Http::CollectionGame::getStatus(AwaitList(run, &LoadData::records));
    while (run->Argument().waiting) co_yield {};
}

Routine LoadStepGetCollection(Run run) {
    Api::Http::CollectionGame::getCollection(AwaitList(run, &LoadData::ownMusics));
    while (run->Argument().waiting) co_yield {};
}

Shared<MusicStatus> BuildStatus(const LoadData& data) {
    using enum MusicStatus::Category;

    auto status = Engine::MakeShared<MusicStatus>(data.userObjectId);
    // The list names only Basic charts; a Master chart comes with its Hard one. A code that the
    // catalogue lacks gives a null pattern, which ApplyStatus ignores.
    for (const auto& owned : data.ownMusics) {
        status->ApplyStatus(Music::GetPattern(owned->patternId, Basic), owned->clear, false);
    }
    // The id alone is ambiguous, since a Master chart shares the code of its Hard one. Id 7 with
    // `master` set is looked up among the Master charts, and without it among the Basic ones.
    for (const auto& best : data.records) {
        status->GetStdRecordBundle().ApplyRecord(Music::GetPattern(best->patternId, best->master ? Master : Basic),
                                                 best->score, best->maxCombo, static_cast<float>(best->accuracy),
                                                 best->star, best->allCombo, false);
    }
    return status;
}

void LoadDone(Run run) {
    const LoadData& data = run->Argument();
    if (data.ret != MusicStatus::LoadResult::Ok) return data.callback(data.ret, nullptr);

    const auto status = BuildStatus(data);
    // Announced before the callback runs, and only for a load that succeeded.
    status->NotifyAll();
    data.callback(data.ret, status);
}

}  // namespace

Shared<Core::ISingleton> MusicStatus::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

void MusicStatus::Load(int64_t userObjectId, LoadCallback callback) {
    RequireOpen();

    // The signal is the music catalogue's, because the patterns are looked up there. A run that it
    // cancels ends without calling back.
    Pipeline::Start({&LoadStepGetStatus, &LoadStepGetCollection},
                    {.userObjectId = userObjectId, .callback = std::move(callback)}, &LoadDone,
                    Music::CreateGenerationSignal());
}

}  // namespace Program::Model::Service::Content
