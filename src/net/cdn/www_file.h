#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/bytes.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"

namespace Engine {
class Texture;
class WebRequest;
}  // namespace Engine

namespace Ext::Quelt3D::Cdn {

/// A package of assets. The engine looks into none, so it is only its bytes.
struct AssetBundle {
    Engine::Bytes contents;
};

/// The one loader of everything that comes from the content delivery network. A load tries the valid cache file, then
/// the packaged copy, then the network; its result stays in a bounded memory cache. Main thread only.
///
/// A caller may drop its handle: the load goes on. Include www_handle.h to read results.
class WWWFile {
public:
    class Path;    // www_path.h
    class Data;    // www_data.h
    class Handle;  // www_handle.h
    class Task;    // load_queue.h

    // www_exception.h
    class WWWException;
    class InvalidException;
    class StorageException;
    class DiskFullException;
    class BadLogicException;
    class UnhandledException;

    /// Which files count as packaged with the application; see MakeBuiltInUri.
    enum class Mode { Normal, ForceBuiltIn, IgnoreBuiltIn };
    enum class ResourceType { Ignore = -1, Bytes, Texture, Bundle };
    enum class ORDER {
        Default,   ///< In order of arrival.
        Foremost,  ///< Ahead of all that is queued.
        Solo,      ///< At once, outside the queues.
    };
    enum class LoadStep { File, Uris };

    /// The result of a load, by its ResourceType.
    using Object = std::variant<std::monostate, Engine::Shared<Engine::Bytes>, Engine::Shared<Engine::Texture>,
                                Engine::Shared<AssetBundle>>;
    /// Absent where a file is valid whenever it exists.
    using OptionalVersion = std::optional<std::string>;

    /// Called once, when the load is over or cancelled; possibly before Load returns.
    using OnResultCallback = Engine::Delegate<void(const Engine::Shared<Handle>&)>;
    /// Accepts or refuses a successful response before it is stored.
    using ValidChecker = Engine::Delegate<bool(const std::string& uri, const Engine::WebRequest&)>;

    static constexpr uint32_t OPTION_NO_SAVE = 2;            ///< Write no cache file.
    static constexpr uint32_t OPTION_NO_LOAD = 4;            ///< Only store the file; make no object of it.
    static constexpr uint32_t OPTION_NO_BUILTIN = 8;         ///< Pass the packaged copy over.
    static constexpr uint32_t OPTION_AUTO_DELETE = 16;       ///< Only carried.
    static constexpr uint32_t OPTION_PROGRESS = 32;          ///< Poll the progress every frame.
    static constexpr uint32_t OPTION_GET_FILE_SIZE = 64;     ///< Only carried.
    static constexpr uint32_t OPTION_WAIT_FOR_START = 128;   ///< Do nothing until Handle::Start.
    static constexpr uint32_t OPTION_MULTIPLEX = 4096;       ///< Download in a batch of the WWWMultiplexer.
    static constexpr uint32_t OPTION_MULTIPLEX_SAFE = 8192;  ///< If that fails, try a single request.

    static constexpr std::string_view BuiltInVersionPrefix = "b=";
    static constexpr std::string_view IgnoreBuiltInVersionPrefix = "d=";
    static constexpr std::string_view verExt = ".ver";
    static constexpr std::string_view bakExt = ".bak";

    /// The newest content version that is packaged.
    static inline int BuiltInVersion = 1;
    /// The bounds of the memory cache, in entries and in bytes. They are read when it is made.
    static inline int Capacity = 256;
    static inline int MemoryCapacity = 32 * 1024 * 1024;

    // Loading.

    /// Loads with one `key`, by custom the network address, share one entry, whatever else they ask for; an empty key
    /// keeps the entry out of the memory cache. Throws on a null path, and when every cached entry is in use.
    static Engine::Shared<Handle> Load(ResourceType type, const std::string& key, const Engine::Shared<Path>& path,
                                       uint32_t options, ORDER order, OnResultCallback callback = {});
    /// Null when nothing is cached under the key.
    static Engine::Shared<Handle> LoadFrom_Ram(const std::string& key, OnResultCallback callback = {});
    /// Decides where the handle's file comes from, starting at `loadStep`, and queues the work.
    static void Push(const Engine::Shared<Handle>& handle, ORDER order, LoadStep loadStep);

    /// Each throws when the bytes are not of that type.
    static Object LoadObject(const Engine::WebRequest& request, ResourceType type);
    static Object LoadObject(Engine::ByteSpan bytes, ResourceType type);

    /// Once a frame.
    static void Update();
    /// Cancels every queued, running and waiting load.
    static void StopTasks();
    /// Also empties the memory cache and forgets the shared files. The settings stay.
    static void Terminate();

    // Settings and queries.

    static Mode GetMode();
    static void SetMode(Mode mode);
    static const ValidChecker& OnValidChecker();
    static void SetOnValidChecker(ValidChecker checker);
    /// The number of queues. Setting it throws once they exist.
    static int TaskCount();
    static void SetTaskCount(int count);
    static const std::vector<Engine::Shared<Task>>& Tasks();
    static const std::vector<Engine::Shared<Handle>>& Solos();
    /// Queued and running loads, those of the multiplexer aside.
    static int GetLoadWaitCount();

    // The memory cache.

    /// -1 when nothing is cached under the key.
    static int GetRamCacheRefCount(const std::string& key);
    /// Drops the entry even while it is in use.
    static bool RemoveRamCache(const std::string& key);
    static void RemoveRamCacheAll();
    static void RemoveUnusedRamCacheAll();
    /// A cached failure answers every later load of its key; this lets them try again.
    static void RemoveFailedRamCacheAll();

    // Cache files. An empty `vfilename` stands for MakeVFilename(filename).

    static std::string MakeVFilename(const std::string& filename);
    static std::optional<std::string> ReadVersion(const std::string& vfilename);
    static bool ExistsVersion(const std::string& vfilename, const std::string& version);
    /// Whether the file exists and, when a version is given, was stored with it.
    static bool ExistsFile(const std::string& filename, const OptionalVersion& version,
                           const std::string& vfilename = {});
    static bool Exists(const Engine::Shared<Path>& path);
    static void RemoveFile(const std::string& filename, const std::string& vfilename = {});

    /// These write through the temporary file, so that no reader sees half a file. A failure is recorded on the
    /// handle's entry and gives false.
    static bool WriteBytes(Handle& handle, const std::string& filenameBak, const std::string& filenameDest,
                           Engine::ByteSpan contents);
    static bool WriteString(Handle& handle, const std::string& filenameBak, const std::string& filenameDest,
                            std::string_view text);
    static bool MoveForce(Handle& handle, const std::string& filenameSrc, const std::string& filenameDest);

    // Packaged copies.

    /// "d=...": never packaged.
    static bool IsIgnoreBuiltInVersion(const OptionalVersion& version);
    /// "b=N" with N up to BuiltInVersion; none in the mode IgnoreBuiltIn.
    static bool IsBuiltInVersion(const OptionalVersion& version);
    /// The address of the packaged copy; empty unless the version is a built-in one or, in the mode ForceBuiltIn, any
    /// other than "d=...".
    static std::string MakeBuiltInUri(const std::string& filename, const OptionalVersion& version);
};

}  // namespace Ext::Quelt3D::Cdn
