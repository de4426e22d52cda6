/*
 * Starts, updates and stops the engine, and serves its devices, log and error codes. Calls that
 * touch shared state run through Call, directly or by way of another vrin_ call; it holds the
 * library's recursive lock and turns a Failure into a code. vrin_init makes the session on which
 * updating depends, and vrin_async_start adds a thread that updates it until vrin_async_stop or
 * vrin_terminate joins that thread.
 */
#include <condition_variable>

#include "native/common/clock.h"
#include "native/vrinaudio/library.h"

using namespace Vrin;
using namespace Vrin::Mixing;

namespace {

constexpr int32_t DefaultDevice = 0;
constexpr const char* DefaultDeviceName = "Default";
constexpr int32_t MostSlots = 65536;

// No name stands for the default device. Another index refers to the list of names, which is
// loaded here if it is empty. The vrin_ calls inside take the library lock a second time, which
// only a recursive mutex allows.
std::optional<std::string> NameOfDevice(const Library& library, int32_t index) {
    if (index == DefaultDevice) return std::nullopt;
    if (library.deviceNames.empty()) vrin_device_info_load();
    if (const char* name = vrin_device_get_name(index)) return name;
    throw Failure{ERR_INIT_INVALID_DEVICE_ID};
}

void UpdateUntilStopped(const std::stop_token& stop) {
    // Guards no data; the wait below merely needs a lock to release.
    std::mutex mutex;
    std::condition_variable_any alarm;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        // Read anew each round, so a changed setting counts from the next round on. It is a period
        // in seconds: 0.02 gives about 50 updates a second. The floor of 0.001 keeps a zero from
        // making the loop spin.
        const float period = std::max(0.001F, Clamped(vrin_get_async_framerate(), 0, 1));
        vrin_update(period);
        // The predicate is never true, so the wait ends by timeout or by a stop request, which
        // wakes it at once.
        alarm.wait_for(lock, stop, std::chrono::duration<float>(period), [] { return false; });
    }
}

}  // namespace

int32_t vrin_init(int32_t bufferMax, int32_t playMax, float defaultFramerate) {
    return vrin_init_advanced(DefaultDevice, bufferMax, playMax, defaultFramerate);
}

int32_t vrin_init_advanced(int32_t deviceIdx, int32_t bufferMax, int32_t playMax, float defaultFramerate) {
    return Call([&](Library& library) {
        if (library.session) throw Failure{ERR_INIT_ALREADY};
        if (bufferMax <= 0 || playMax <= 0) throw Failure{ERR_INIT_EMPTY};
        if (bufferMax > MostSlots || playMax > MostSlots) throw Failure{ERR_INIT_FAILED_ALC_CREATE_CONTEXT};

        // Kept aside until the output is open, so that a throw on the way leaves the library
        // without a session and vrin_init can be tried again.
        auto session = std::make_unique<Session>(bufferMax, playMax, NameOfDevice(library, deviceIdx));
        if (!library.manualOutput) session->OpenOutput();
        library.session = std::move(session);
        library.defaultFramerate = defaultFramerate;
        return OK;
    });
}

void vrin_terminate() {
    // Has to come before the lock is taken: the updater needs that lock for its updates, so
    // joining it from inside Call would deadlock.
    vrin_async_stop();
    Call([](Library& library) { library.session.reset(); });
}

int32_t vrin_reset() {
    return vrin_stop_all();
}

int32_t vrin_restore() {
    return Call([](Library& library) {
        Session& session = library.Started();
        if (!library.manualOutput) session.OpenOutput();
        return OK;
    });
}

int32_t vrin_is_activated() {
    return Call([](Library& library) { return library.session != nullptr; });
}

int32_t vrin_update(float /*deltaTime*/) {
    return Call([](Library& library) {
        Session& session = library.Started();
        session.Update();

        // When headphones are unplugged, for one, the sound moves to whatever device is left.
        if (session.GetOutput() && session.GetOutput()->IsLost()) {
            // Stays set after the sound has moved, until vrin_device_clear_broken, so that a
            // caller who asks later still learns of the loss.
            library.deviceBroken = true;
            session.OpenOutput();
        }
        return OK;
    });
}

int32_t vrin_async_start(float asyncFramerate) {
    return Call([&](Library& library) {
        library.Started(ERR_ASYNC_NO_INIT);
        if (library.updater.joinable()) throw Failure{ERR_ASYNC_ALREADY_INIT};
        // Zero or less falls back to the default from vrin_init or vrin_set_def_framerate.
        library.asyncFramerate = asyncFramerate > 0 ? asyncFramerate : library.defaultFramerate;
        library.updater = std::jthread(UpdateUntilStopped);
        return OK;
    });
}

void vrin_async_stop() {
    std::jthread updater;  // Joined on leaving, when the lock that it needs is free again.
    // Taking the thread out under the lock leaves the library ready for another start. A second
    // stop finds an empty thread and joins nothing.
    Call([&](Library& library) { updater.swap(library.updater); });
}

int32_t vrin_is_async() {
    return Call([](Library& library) { return library.updater.joinable(); });
}

void vrin_set_def_framerate(float framerate) {
    Call([&](Library& library) { library.defaultFramerate = framerate; });
}

float vrin_get_def_framerate() {
    return Call([](Library& library) { return library.defaultFramerate; });
}

void vrin_set_async_framerate(float framerate) {
    Call([&](Library& library) { library.asyncFramerate = framerate; });
}

float vrin_get_async_framerate() {
    return Call([](Library& library) { return library.asyncFramerate; });
}

uint64_t vrin_time_ms() {
    return Native::Microseconds() / 1000;
}

void vrin_sleep(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The last failure stays until another replaces it or vrin_error_clear runs; a call that succeeds
// does not reset it.
int32_t vrin_error() {
    return Call([](Library& library) { return library.lastError; });
}

int32_t vrin_error_internal() {
    return Call([](Library& library) { return library.lastSourceError; });
}

int32_t vrin_error_al() {
    return Call([](Library& library) { return library.lastDeviceError; });
}

void vrin_error_clear() {
    Call([](Library& library) { library.lastError = library.lastSourceError = library.lastDeviceError = OK; });
}

void vrin_log(int32_t level, uint32_t /*option*/, const char* contents) {
    if (level <= 0 || !contents) return;
    Call([&](Library& library) {
        if (library.logFile.Name()) {
            library.logFile.Append(contents);
        } else {
            std::fprintf(stderr, "%s\n", contents);
        }
    });
}

int32_t vrin_log_set_file(const char* filename) {
    return Call([&](Library& library) {
        if (!library.logFile.Set(filename)) throw Failure{ERR_LOG_FILE_INVALID};
        return OK;
    });
}

const char* vrin_log_get_file() {
    // Points into the library's own string, so it may dangle once vrin_log_set_file names another
    // file.
    return Call([](Library& library) { return library.logFile.Name(); });
}

int32_t vrin_aasset_openFromNative(const void* assetManager, const void* /*environment*/) {
    return Call([&](Library& library) {
        if (!assetManager) throw Failure{VRIN_ERROR_AASSET_BAD_PARAM};
        // The asset manager is read as NUL-terminated text: the path of the folder in which asset
        // names are looked up.
        library.package.Open(static_cast<const char*>(assetManager));
        return OK;
    });
}

void vrin_aasset_closeFromNative() {
    Call([](Library& library) { library.package.Close(); });
}

void vrin_device_info_load() {
    Call([](Library& library) {
        library.deviceNames = Output::DeviceNames();
        // The default takes index 0 and shifts the names from Output up by one, so the first of
        // those is device 1.
        library.deviceNames.insert(library.deviceNames.begin(), DefaultDeviceName);
    });
}

void vrin_device_info_close() {
    Call([](Library& library) { library.deviceNames.clear(); });
}

// Zero while the list is not loaded, since counting does not load it.
int32_t vrin_device_get_count() {
    return Call([](Library& library) { return static_cast<int32_t>(library.deviceNames.size()); });
}

int32_t vrin_device_get_default() {
    return DefaultDevice;
}

const char* vrin_device_get_name(int32_t deviceIdx) {
    return Call([&](Library& library) {
        if (deviceIdx < 0 || deviceIdx >= std::ssize(library.deviceNames)) throw Failure{ERR_INIT_INVALID_DEVICE_ID};
        return library.deviceNames[deviceIdx].c_str();
    });
}

const char* vrin_device_selected_name() {
    return Call([](Library& library) {
        const auto& name = library.Started().DeviceName();
        return name ? name->c_str() : DefaultDeviceName;
    });
}

int32_t vrin_device_selected_play_limit_mono() {
    return vrin_get_play_max();
}

int32_t vrin_device_selected_play_limit_stereo() {
    return vrin_get_play_max();
}

const void* vrin_device_get_device() {
    return Call([](Library& library) { return library.Started().GetOutput(); });
}

const void* vrin_device_get_context() {
    return Call([](Library& library) { return &library.Started().GetMixer(); });
}

int32_t vrin_device_get_alc_error() {
    return vrin_error_al();
}

int32_t vrin_device_is_broken() {
    return Call([](Library& library) { return library.deviceBroken; });
}

void vrin_device_clear_broken() {
    Call([](Library& library) { library.deviceBroken = false; });
}

int32_t vrin_device_is_focused() {
    return Call([](Library& library) { return library.session && !library.session->GetMixer().IsHeld(); });
}
