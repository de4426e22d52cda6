/*
 * Serves the game's calls, its files and its manifest from one State object, to which the public
 * methods forward. The listener's threads enter at Handle, which logs the request and asks for a
 * planned fault; without one, Serve picks the route. The body of an API call is opened with the
 * envelope, parsed and passed to the service, and the reply is sealed on its way out. Other
 * threads may change the settings meanwhile, so the notice has a mutex, and the port and the
 * outdated flag are atomic.
 */
#include "server/local_server.h"

#include <atomic>
#include <chrono>

#include <fmt/core.h>

#include "server/api/service.h"
#include "server/http/faults.h"
#include "server/http/listener.h"
#include "server/http/request_log.h"
#include "server/protocol/crypto.h"
#include "server/storage/files.h"

namespace Server {
namespace {

constexpr std::string_view MANIFEST = "/manifest/";
constexpr std::string_view CDN = "/cdn/";
constexpr std::string_view API = "/api/";

/// The settings that the client was built with, so that the two always agree on the cipher's key.
Value ReadBuildSettings(const std::filesystem::path& contentFolder) {
    // A missing file is read as empty text, so that it meets the same check as settings that
    // cannot be parsed.
    const auto settings = Value::Parse(ReadFileBelow(contentFolder / "builtin", "Data/build.json").value_or(""));
    if (!settings) throw std::runtime_error("no content in " + contentFolder.string());
    return *settings;
}

std::string AddressOf(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

/// What `work` gives in one transaction of `service`. The game's own calls answer nothing on a failure, which is logged
/// under `tag`: it is the game's process that asks, and it has no refusal to show.
template <typename Result, typename Work>
std::optional<Result> InOneTransaction(Service& service, const char* tag, Work work) try {
    std::optional<Result> result;
    // When this throws, even after `work` has set the result, the caller gets nothing, so a result
    // is handed out only once the transaction has returned.
    service.Transact([&](World& world) { result = work(world); });
    return result;
} catch (const std::exception& error) {
    fmt::print(stderr, "SERVER:{}:{}\n", tag, error.what());
    return std::nullopt;
} catch (const Refusal& refusal) {
    fmt::print(stderr, "SERVER:{}:{}\n", tag, static_cast<int>(refusal.code));
    return std::nullopt;
}

}  // namespace

// Members are made in the order of their declaration: the build settings need the options, the
// envelope needs the build settings, and the service takes all but the envelope. They go in
// reverse, the listener first.
struct LocalServer::State {
    const Options options;
    const Value build;
    const Envelope envelope;
    Recovery recovery;
    Service service;
    FaultPlan faults;
    RequestLog requests;
    std::mutex maintenanceMutex;
    std::string maintenance;
    std::atomic<bool> clientOutdated = false;
    std::atomic<int> port = options.port;
    Listener listener;  ///< Last, since its threads use all of the above.

    explicit State(Options given)
        : options(std::move(given)),
          build(ReadBuildSettings(options.contentFolder)),
          envelope(build["cipherKey"].Text()),
          service(options, build, recovery),
          listener(options.port, [this](const HttpRequest& request) { return Handle(request); }) {
        // When port 0 was asked for, only the listener knows which one it got, and both the
        // manifest and Address() must name that one.
        port = listener.Port();
    }

    /// Stalled requests are let go, or the listener would wait for them for ever.
    ~State() { faults.ClearAll(); }

    void SetMaintenance(std::string notice) {
        const std::lock_guard lock(maintenanceMutex);
        maintenance = std::move(notice);
    }

    HttpResponse Handle(const HttpRequest& request) {
        // Logged before any fault is taken, so a request that suffers one is in the log too. A
        // body that cannot be opened is logged as empty.
        if (options.logRequests) requests.Add({request.path, request.token, envelope.Open(request.body).value_or("")});

        const auto fault = faults.Take(request.path);
        return fault ? Suffer(*fault, request) : Serve(request);
    }

    HttpResponse Suffer(const Fault& fault, const HttpRequest& request) {
        // The kinds that return here never reach the service, so the game's state stays as it was.
        // Reply is sealed like a real answer, while Body goes out as it stands.
        switch (fault.kind) {
            case Fault::Kind::Status: return {.status = fault.number};
            case Fault::Kind::Code: return Sealed(BareReply(static_cast<Code>(fault.number)));
            case Fault::Kind::Reply: return Sealed(fault.text);
            case Fault::Kind::Body: return {.body = fault.text};
            default: break;
        }

        // The call is carried out before its answer is spoiled: with LoseAnswer, what it did to
        // the game stands although the answer is cut short.
        HttpResponse response = Serve(request);
        response.cutShort = fault.kind == Fault::Kind::LoseAnswer;
        if (fault.kind == Fault::Kind::Impostor) response.serverName = "impostor";
        return response;
    }

    HttpResponse Serve(const HttpRequest& request) {
        const std::string& path = request.path;
        if (request.isPost && path.starts_with(API)) return Sealed(Reply(request));

        std::optional<std::string> file;
        // A path of /cdn/a/b.png reads a/b.png below the cdn folder. The version in a manifest's
        // name is not looked at: each name that ends in .json gets the same text.
        if (!request.isPost && path.starts_with(CDN))
            file = ReadFileBelow(options.contentFolder / "cdn", path.substr(CDN.size()));
        else if (!request.isPost && path.starts_with(MANIFEST) && path.ends_with(".json"))
            file = Manifest();
        return file ? HttpResponse{.body = std::move(*file)} : HttpResponse{.status = 404};
    }

    std::string Reply(const HttpRequest& request) {
        if (clientOutdated) return BareReply(Code::ClientUpdateRequired);

        // A body that cannot be opened becomes empty text here, and is refused like one that is
        // not a JSON array.
        const auto parameters = Value::Parse(envelope.Open(request.body).value_or(""));
        if (!parameters || !parameters->IsArray()) return BareReply(Code::InvalidRequest);
        return service.Answer(request.path.substr(API.size()), request.token, parameters->Elements());
    }

    std::string Manifest() {
        const std::lock_guard lock(maintenanceMutex);
        const Value manifest = Object{
            {"api", AddressOf(port) + "/api"},
            {"cdn", AddressOf(port) + "/cdn"},
            {"not", maintenance},
            {"cdns", Array{SERVER_NAME}},
        };
        return manifest.ToJson();
    }

    HttpResponse Sealed(std::string_view reply) const { return {.body = envelope.Seal(reply)}; }
};

std::filesystem::path ProgramFolder() {
    // The link names the running program's file, so the result depends on neither the working
    // directory nor the way the program was started.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path ContentFolder() {
    const std::filesystem::path program = ProgramFolder();
    std::error_code error;
    // With the error code, a folder that cannot be examined counts as absent instead of throwing,
    // and the installed content is used.
    if (std::filesystem::is_directory(program / "builtin", error)) return program;
    return (program / VELMARTO_INSTALLED_CONTENT).lexically_normal();
}

int64_t SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalServer::LocalServer(Options options) : state_(std::make_unique<State>(std::move(options))) {}

// Defined here because the unique_ptr needs the whole State to delete it.
LocalServer::~LocalServer() = default;

std::string LocalServer::Address() const {
    return AddressOf(Port());
}

int LocalServer::Port() const {
    return state_->port;
}

const Recovery& LocalServer::GetRecovery() const {
    return state_->recovery;
}

std::optional<GuestAccount> LocalServer::FindLostGuest(const std::string& userId, const std::string& password) {
    return InOneTransaction<GuestAccount>(state_->service, "FIND_LOST_GUEST", [&](World& world) {
        return LastPlayedGuest(world, {Provider::Guest, userId, password});
    });
}

std::optional<Credentials> LocalServer::TakeBackGuest(int64_t user) {
    return InOneTransaction<Credentials>(state_->service, "TAKE_BACK_GUEST",
                                         [&](World& world) { return RenewGuestLogin(world, user); });
}

Service& LocalServer::Game() {
    return state_->service;
}

FaultPlan& LocalServer::Faults() {
    return state_->faults;
}

RequestLog& LocalServer::Requests() {
    return state_->requests;
}

void LocalServer::SetMaintenance(std::string notice) {
    state_->SetMaintenance(std::move(notice));
}

void LocalServer::SetClientOutdated(bool outdated) {
    // Only API calls look at this, so the manifest and the CDN go on being served.
    state_->clientOutdated = outdated;
}

}  // namespace Server
