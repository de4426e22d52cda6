/*
 * Starts the game's own server on the database in the state folder and turns whatever went wrong
 * into notices for the player. LocalServerOptions is called first, since it gathers the database
 * path and the kept sign-ins that the constructor of LocalGameServer passes on to the server. A
 * server that starts may report a recovery of the saved game, which RecoveryNotices words; one
 * that throws leaves a single notice from FailureNotice, which ends the game. Both outcomes are
 * also logged.
 */
#include "app/local_game_server.h"

#include <ctime>

#include "account/sign_in/social_network.h"
#include "net/sign_in/login_token.h"
#include "platform/engine/storage/folders.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "server/storage/good_copies.h"

namespace Program {

using Presents::StartNotice;
using Kind = Server::Recovery::Kind;

namespace {

// Names both the database that the server opens and the staged copy that the sweep must pass over,
// so the two stay in step.
constexpr const char* DATABASE_NAME = "server.sqlite";

// Locale ids.
constexpr int64_t OK = 10000;
constexpr int64_t QUIT = 90007002;
constexpr int64_t SAVE_DAMAGED = 90051001;
constexpr int64_t SAVE_MISSING = 90051002;
constexpr int64_t SAVE_EMPTY = 90051003;
constexpr int64_t RESTORED_KEPT = 90051004;  ///< {0} the copy's time, {1} the damaged file.
constexpr int64_t RESTORED = 90051005;       ///< {0} the copy's time.
constexpr int64_t AFRESH_KEPT = 90051006;    ///< {0} the damaged file.
constexpr int64_t AFRESH = 90051007;
constexpr int64_t DISK_FULL = 90051010;
constexpr int64_t DISK_FULL_MESSAGE = 90051011;
constexpr int64_t NOT_OPENED = 90051012;
constexpr int64_t NOT_OPENED_MESSAGE = 90051013;  ///< {0} what went wrong.
constexpr int64_t NOT_STARTED = 90051014;
constexpr int64_t NOT_STARTED_MESSAGE = 90051015;  ///< {0} what went wrong.
constexpr int64_t READ_ONLY = 90051016;
constexpr int64_t READ_ONLY_MESSAGE = 90051017;  ///< {0} what cannot be written, and why.

/// Those of every channel, a guest's or a social account's, by the login that each names on the game server.
std::vector<Server::KeptSignIn> KeptSignIns() {
    using Model::Service::Content::SocialNetwork;
    using SNS::ChannelType;
    std::vector<Server::KeptSignIn> kept;
    for (const ChannelType channel : {ChannelType::None, ChannelType::Apple, ChannelType::Facebook}) {
        // A channel without a cached sign-in is skipped, and so is one whose cache yields no
        // token, so every entry has a user id.
        if (!SNS::LoginToken::HasCache(channel)) continue;
        const auto token = SNS::LoginToken::CreateFromCache(channel);
        if (!token) continue;
        // The protocol's number of the provider, which the server keeps with the login.
        kept.push_back({static_cast<int>(SocialNetwork::ToAuthProvider(channel)), token->GetUserId()});
    }
    return kept;
}

/// In the player's own time.
std::string LocalTime(int64_t milliseconds) {
    // The division drops the part below a second: 90500 ms becomes 90 s.
    const std::time_t time = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    localtime_r(&time, &local);
    char text[64];
    // strftime returns the number of characters written, which becomes the string's length; a text
    // that did not fit would give 0 and so an empty string.
    return {text, std::strftime(text, sizeof text, "%-d %B %Y at %H:%M", &local)};
}

// Any damage other than "missing" or "empty" gets the title of a damaged save.
int64_t TitleOf(const Server::Recovery& recovery) {
    if (recovery.damage == "missing") return SAVE_MISSING;
    return recovery.damage == "empty" ? SAVE_EMPTY : SAVE_DAMAGED;
}

}  // namespace

std::vector<std::string> LocalServerStagedFiles() {
    return {Server::GoodCopies::Staged(DATABASE_NAME).filename()};
}

// Overwrites these three fields whatever the caller set, and passes the others through.
Server::Options LocalServerOptions(Server::Options options) {
    options.databaseFile = Engine::Folders::State() + "/" + DATABASE_NAME;
    options.keptSignIns = KeptSignIns();
    // With no kept sign-in, as on a first start, a missing database is nothing unexpected.
    options.savedGameExpected = !options.keptSignIns.empty();
    return options;
}

LocalGameServer::LocalGameServer(const Server::Options& options) {
    try {
        // When the server's constructor throws, emplace leaves the optional empty, which is how
        // Address knows that there is no server.
        notices = RecoveryNotices(server.emplace(options).GetRecovery());
    } catch (const std::exception& failure) {
        Engine::Log::Error(Engine::Format("APP:LOCAL_SERVER_FAILED:{0}", failure.what()));
        notices = {FailureNotice(failure)};
    }
}

std::string LocalGameServer::Address() const {
    return server ? server->Address() : "http://127.0.0.1:0";
}

std::vector<StartNotice> RecoveryNotices(const Server::Recovery& recovery) {
    if (recovery.kind == Kind::None) return {};

    Engine::Log::Warning(Engine::Format("APP:SAVED_GAME_RECOVERED:{0}",
                                        Server::Describe(recovery, Engine::Folders::State() + "/" + DATABASE_NAME)));
    // Empty when no damaged file was set aside, which selects the messages that do not mention
    // one.
    const std::string kept = recovery.setAside.string();
    StartNotice notice{.titleId = TitleOf(recovery), .buttonId = OK};
    if (recovery.kind == Kind::Restored) {
        notice.messageId = kept.empty() ? RESTORED : RESTORED_KEPT;
        // The order follows the placeholders, the time as {0} and the file as {1}; RESTORED uses
        // only the first, so an empty second one does no harm.
        notice.arguments = {LocalTime(recovery.copyTime), kept};
    } else {
        notice.messageId = kept.empty() ? AFRESH : AFRESH_KEPT;
        notice.arguments = {kept};
    }
    return {notice};
}

StartNotice FailureNotice(const std::exception& failure) {
    // The cast gives null for an exception of another type, which then falls through to
    // NOT_STARTED. A full disk and a read-only place are tested before the general storage
    // failure, which would otherwise cover them as well.
    const auto* storage = dynamic_cast<const Server::StorageFailure*>(&failure);
    if (storage && storage->IsDiskFull())
        return {.titleId = DISK_FULL, .messageId = DISK_FULL_MESSAGE, .buttonId = QUIT, .quits = true};
    if (storage && storage->IsReadOnly())
        return {.titleId = READ_ONLY,
                .messageId = READ_ONLY_MESSAGE,
                .buttonId = QUIT,
                .arguments = {failure.what()},
                .quits = true};
    if (storage)
        return {.titleId = NOT_OPENED,
                .messageId = NOT_OPENED_MESSAGE,
                .buttonId = QUIT,
                .arguments = {failure.what()},
                .quits = true};
    return {.titleId = NOT_STARTED,
            .messageId = NOT_STARTED_MESSAGE,
            .buttonId = QUIT,
            .arguments = {failure.what()},
            .quits = true};
}

}  // namespace Program
