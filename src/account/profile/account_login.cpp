/*
 * Signs a player in through a chain of requests, each started once the one before it has been
 * answered. All steps write into one LoginData that travels with the run, and later steps rely on
 * the user that the first one stored. A failing step records its result and completes the run
 * early. The end handler then either builds the profile from the collected data or signs out, and
 * calls the caller back in both cases.
 */
#include "account/economy/reward.h"
#include "account/economy/reward_tags.h"
#include "account/profile/account.h"
#include "account/profile/information.h"
#include "account/reply_codes.h"
#include "content/composers/composer_status.h"
#include "content/music/music.h"
#include "content/music/music_status.h"
#include "content/piano/piano_item.h"
#include "core/analytics/analyst.h"
#include "net/api/account.h"
#include "toolkit/tasks/coroutine_pipeline.h"

namespace Program::Model::Service::Content {

using Api::Http::Handle;
using Api::Http::IsSuccess;
using Domain::Code::ApiCode;
using Engine::Routine;
using Engine::Shared;

namespace {

using LoginResult = Account::LoginResult;

// Filled step by step, so a field can be relied on only after its step has succeeded. Once the run
// has ended with Ok, all of them can.
struct LoginData {
    Account::AuthProviderType auth{};
    std::string userId, password;

    Shared<Domain::Entity::ShardedUser> suser;
    Shared<Domain::Entity::User> user;
    std::vector<int64_t> packIds;
    std::vector<int64_t> adCounts;  ///< The count, and the time of its reset.
    Shared<MusicStatus> mstatus;
    Shared<ComposerStatus> cstatus;
    std::vector<Shared<Domain::Entity::GameItemEntity>> gameItems;

    // Starts as Ok and is changed only by Fail, so a run that gets through every step needs no
    // closing mark of success.
    LoginResult ret = LoginResult::Ok;
    Engine::Value reason;
    Account::Callback<LoginResult, Engine::Value> callback;
    // Set by Answer and watched by Step, which waits on it.
    bool answered = false;
};

using Pipeline = Ext::Quelt3D::CoroutinePipeline<LoginData>;
using Run = Pipeline::HandlerPtr;

void Fail(const Run& run, LoginResult result, Engine::Value reason = {}) {
    run->Argument().ret = result;
    run->Argument().reason = std::move(reason);
    run->Complete();
}

/// Lets the run go on, or ends it with an Except of that reason.
void Answer(const Run& run, bool succeeded, Engine::Value reason) {
    run->Argument().answered = true;
    if (!succeeded) Fail(run, LoginResult::Except, std::move(reason));
}

// Gives nullopt for success as well as for codes without a result of their own. The caller then
// checks for success, and what fails there becomes an Except. The codes here match those that
// RequestLogin lists as handled.
std::optional<LoginResult> RefusalOf(ApiCode code) {
    switch (code) {
        case ApiCode::YOUR_ACCOUNT_IS_BLOCKED: return LoginResult::Blocked;
        case ApiCode::THIRD_PARTY_AUTH_PROVIDER_COMMUNICATION_FAIL: return LoginResult::ThirdPartyExpired;
        case ApiCode::NOT_EXISTS_USER:
        case ApiCode::NOT_EXISTS_SHARDED_USER: return LoginResult::EmptyUser;
        case ApiCode::INCORRECT_AUTHENTICATION_INFO: return LoginResult::Incorrect;
        case ApiCode::NOT_EXIST_AUTHENTICATION: return LoginResult::EmptyAuthentication;
        default: return std::nullopt;
    }
}

void RequestLogin(const Run& run) {
    using enum ApiCode;
    HandleOnlyCodes({NOT_EXIST_AUTHENTICATION, INCORRECT_AUTHENTICATION_INFO, NOT_EXISTS_USER, NOT_EXISTS_SHARDED_USER,
                     THIRD_PARTY_AUTH_PROVIDER_COMMUNICATION_FAIL, YOUR_ACCOUNT_IS_BLOCKED});

    const auto onReply = [run](const Handle& handle, const auto& suser, const auto& user, const auto& packIds) {
        // A late reply to a cancelled run must not change the stored provider.
        if (run->IsCancelled()) return;
        // Fail completes the run, so the waiting step needs no answer here.
        if (const auto refusal = RefusalOf(CodeOf(handle))) return Fail(run, *refusal);

        LoginData& data = run->Argument();
        data.suser = suser;
        data.user = user;
        if (packIds) data.packIds = *packIds;

        // A successful reply that lacks either user is still a failure, because later steps read
        // user->objectId without checking it.
        const bool succeeded = IsSuccess(handle) && suser && user;
        // Stored now and not at the end, so the provider is remembered even when a later step
        // fails; Logout does not clear it.
        if (succeeded) Account::SetAutoLogin(data.auth);
        Answer(run, succeeded, handle->Code());
    };
    const LoginData& data = run->Argument();
    Api::Http::Account::login(data.auth, data.userId, data.password, Account::Channel(), onReply);
}

void RequestRotation(const Run& run) {
    Music::UpdateRotationStatus(
        [run](Music::UpdateResult result) { Answer(run, result == Music::UpdateResult::Ok, result); });
}

// The second parameter names the field that receives the status, so one function serves both
// mstatus and cstatus.
template <class Status, Shared<Status> LoginData::* place>
void RequestStatus(const Run& run) {
    Status::Load(run->Argument().user->objectId, [run](Status::LoadResult result, const Shared<Status>& status) {
        // Stored whatever the result; after a failure the run ends and SignIn never reads it.
        run->Argument().*place = status;
        Answer(run, result == Status::LoadResult::Ok, result);
    });
}

void RequestPianos(const Run& run) {
    PianoItem::Update(run->Argument().user->objectId, [run](PianoItem::UpdateResult result) {
        Answer(run, result == PianoItem::UpdateResult::Ok, result);
    });
}

void RequestAdCount(const Run& run) {
    HandleOnlyCodes({});
    Api::Http::Account::getAdCount([run](const Handle& handle, const Api::Http::Numbers& numbers) {
        if (numbers) run->Argument().adCounts = *numbers;
        // SignIn reads elements 0 and 1, so a list of one number, or none, has to end the run
        // here.
        Answer(run, IsSuccess(handle) && run->Argument().adCounts.size() >= 2, handle->Code());
    });
}

void RequestGameItems(const Run& run) {
    HandleOnlyCodes({});
    Api::Http::Account::getGameItemList([run](const Handle& handle, const auto& items) {
        if (items) run->Argument().gameItems = *items;
        Answer(run, IsSuccess(handle) && items, handle->Code());
    });
}

template <void (*request)(const Run&)>
Routine Step(Run run) {
    // Clears the mark left by the previous step, which would otherwise end the wait at once. It
    // must precede the request, or an answer given during the call itself would be lost. The run
    // is taken by value so that the coroutine's frame keeps its own handle between yields.
    run->Argument().answered = false;
    request(run);
    while (!run->Argument().answered) co_yield {};
}

}  // namespace

class Account::LoginSequence {
public:
    static void Start(LoginData data) {
        Pipeline::Start(
            {
                &Step<&RequestLogin>,
                &Step<&RequestRotation>,
                &Step<&RequestStatus<MusicStatus, &LoginData::mstatus>>,
                &Step<&RequestStatus<ComposerStatus, &LoginData::cstatus>>,
                &Step<&RequestPianos>,
                &Step<&RequestAdCount>,
                &Step<&RequestGameItems>,
            },
            std::move(data), &Done, CreateGenerationSignal());
    }

private:
    static void Done(Run run) {
        const LoginData& data = run->Argument();
        if (data.ret == LoginResult::Ok) {
            SignIn(data);
        } else {
            Logout();
        }
        data.callback(data.ret, data.reason);
    }

    static void SignIn(const LoginData& data) {
        // The profile is set before the analytics call and the rewards, and before Done calls
        // back, so whatever follows finds the player signed in.
        SetInfo(Engine::MakeShared<Information>(data.auth, data.userId, data.password, data.suser, data.user,
                                                data.mstatus, data.cstatus, static_cast<int>(data.adCounts[0]),
                                                data.adCounts[1], data.gameItems));
        Implement::Analyst::CompletedLogin(data.auth, data.user->objectId);

        for (const int64_t packId : data.packIds) {
            // Item id 0 with quantity 1 makes a reward that carries only its tag: packs 5 and 8
            // queue two of them, in that order.
            Reward::AddLast(1, 1, RewardTag::Make(RewardTag::UPDATED_TOUR_PACK, packId), Reward::MakeReceipt(0, 1));
        }
    }
};

void Account::Login(AuthProviderType auth, Text userId, Text password, Callback<LoginResult, Engine::Value> callback) {
    // The texts may be those of the profile that is about to go.
    LoginData data{.auth = auth, .userId = userId, .password = password, .callback = std::move(callback)};
    // The old profile goes before the first request, so a failed login leaves nobody signed in.
    Logout();
    LoginSequence::Start(std::move(data));
}

}  // namespace Program::Model::Service::Content
