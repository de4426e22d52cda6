#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/singleton.h"
#include "net/cdn/www_file.h"
#include "platform/runtime/error.h"

namespace Program::Model::Service {

/// Brings the game's content up to date at start and opens it, in the steps that State lists. It never retries by
/// itself: after a failure, Start it again.
class Asset : public Core::InternalSingleton<Asset> {
    using WWWFile = Ext::Quelt3D::Cdn::WWWFile;

public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    struct Bundle;         // bundle.h
    struct Sheet;          // bundle.h
    struct SubTaskHandle;  // sub_task_handle.h

    enum class State {
        None,
        OpenVersion,
        OpenBundle,
        OpenSheets,
        OpenServiceContents,
        RemoveOldContent,
        DownloadPreloadResources,
        OpenPostServiceContents,
        Done,
        Except,
    };

    /// The application is older than the content allows.
    class ClientUpdatedException : public Engine::Error {
    public:
        ClientUpdatedException(std::string current, std::string minimum);

        std::string curVersion, minVersion;
    };

    struct LoadRequest {
        Engine::Shared<WWWFile::Path> path;
        WWWFile::ResourceType type = WWWFile::ResourceType::Bytes;
        WWWFile::OnResultCallback callback;
    };
    /// One for each request; null where that had no path.
    using LoadResults = std::vector<Engine::Shared<WWWFile::Handle>>;

    struct Hooks {
        /// Has the content services register their old storage locations with the OldFileRemover.
        Engine::Action registerOldLocations;
    };
    static Hooks& GetHooks();

    static constexpr std::string_view CSTR_BUNDLE_BASE_URI_FORMAT = "bundle/{0}";
    static constexpr std::string_view CSTR_BUNDLE_PATH = "data/";
    static constexpr std::string_view CSTR_BUNDLE_EXT = ".bin";
    static constexpr std::string_view CSTR_SHEET_BASE_URI_FORMAT = "{0}/data/client/{1}";
    static constexpr std::string_view CSTR_SHEET_PATH = "data/";
    static constexpr std::string_view CSTR_SHEET_EXT = ".d";

    /// From the beginning. `autoDownload` gives the consent to download in advance.
    static void Start(bool autoDownload);
    static void Stop();

    /// From Start until Stop, also after a failure.
    static bool IsStarted();
    static State GetState();
    /// Whether it has ended, well or not.
    static bool IsDone();
    static bool IsSucceed();
    /// 0..1; it never falls within a run.
    static float Progress();

    /// The failed step's letter, a colon, and a short text.
    static const std::string& GetErrorLog();
    static const std::string& GetDetailErrorLog();
    /// The run failed because a file could not be stored for want of room.
    static bool IsDiskFull();
    /// Null unless that was the failure.
    static Engine::Shared<ClientUpdatedException> GetUpdatedException();

    // The sheet step marks that it should download, and waits until somebody marks that it may.
    static bool IsShouldDownload();
    static void MarkAsShouldDownload();
    static bool IsDoDownloading();
    static void MarkAsDoDownload();
    static bool IsNeedDoDownload();

    /// Asks for a file to be on disk before the first screen. A null or packaged path is ignored.
    static void AddDownloadPath(const Engine::Shared<WWWFile::Path>& path);
    static void ClearDownloadPaths();

    static Engine::Shared<WWWFile::Handle> Load(const Engine::Shared<WWWFile::Path>& path, WWWFile::ResourceType type,
                                                WWWFile::OnResultCallback callback = {});
    /// Loads several files together. `onComplete` is not called once the service has closed.
    static void LoadBundle(const std::vector<LoadRequest>& requests,
                           Engine::Delegate<void(const LoadResults&)> onComplete = {},
                           Engine::Delegate<void(float)> onProgress = {});

    /// Asks the CDN whether the content has changed since the pipeline ran. When the versions cannot be read, the
    /// pipeline fails as its first step would (state `Except`, "V:" logs) and the answer is yes, since only a restart
    /// can bring the content back. Throws unless the pipeline has succeeded and no other check is under way.
    static void CheckAssetUpdate(Engine::Delegate<void(bool changed)> callback);
};

}  // namespace Program::Model::Service
