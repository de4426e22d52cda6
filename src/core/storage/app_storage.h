#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/singleton.h"
#include "core/storage/io_result.h"
#include "platform/runtime/delegate.h"

namespace Program::Core {

/// Where a piece of content comes from and where it is kept: all that the CDN cache needs to make a path for it.
struct CdnFile {
    std::string uri;
    std::optional<std::string> filename;  ///< Absent for content that is not kept on disk.
    std::optional<std::string> version;
    bool shareFile = true;
    bool noBuiltIn = false;
};

/// Where the client keeps its files, and how a content address finds its place among them.
class AppStorage : public InternalSingleton<AppStorage> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    static constexpr std::string_view HttpLower = "http";
    static constexpr std::string_view HttpUpper = "HTTP";
    static constexpr std::string_view HttpsScheme = "https://";
    static constexpr std::string_view SchemeSymbol = "://";
    static constexpr std::string_view BASE_PATH = "/";

    /// A folder's path, with its final slash.
    class FolderData {
    public:
        explicit FolderData(std::string folder) : base_(std::move(folder.append(BASE_PATH))) {}

        /// Appends the parts as they are, without separators.
        std::string Combine(std::initializer_list<std::string_view> parts) const;
        const std::string& ToString() const { return base_; }

    private:
        std::string base_;
    };

    struct Hooks {
        /// Whether the CDN cache takes a file of this version from the built-in folder.
        Engine::Delegate<bool(const std::string& version)> isBuiltInVersion;
    };
    static Hooks& GetHooks();

    static FolderData FolderDocument();
    static FolderData FolderTemp();
    static FolderData FolderBuiltIn();

    /// The folder that holds the file of an address, by the version behind its "?".
    static FolderData GetFolder(std::string_view url);
    static FolderData GetFolderByVersion(const std::optional<std::string>& version);

    /// The folder of one kind of content, such as "res/piano/". Marks that kind's older folder for removal.
    static std::string SetDirname(std::string_view folderName, bool temp);

    /// What relative content addresses are bound to: a host that never resolves, until the content pipeline sets it.
    static const std::string& BaseURL();
    static void SetBaseURL(std::string url);

    /// Whether the address is an http or https one.
    static bool HasSceme(std::string_view url);
    /// Joins the parts with one slash; empty when either is.
    static std::string BindURL(std::string_view baseURL, std::string_view subURL);

    /// The file is `dirname` + `name` + `ext`; without a name nothing is kept on disk.
    static CdnFile ToPath(std::string_view url, std::string_view dirname, std::string_view name, std::string_view ext,
                          bool noBuiltIn = false);
    static CdnFile ToImagePath(std::string_view url, std::string_view dirname, std::string_view name,
                               bool noBuiltIn = false);
    static CdnFile ToVideoPath(std::string_view url, std::string_view dirname, std::string_view name,
                               bool noBuiltIn = false);
    static CdnFile ToBinaryPath(std::string_view url, std::string_view dirname, std::string_view name,
                                bool noBuiltIn = false);
    static CdnFile ToAudioPath(std::string_view url, std::string_view dirname, std::string_view name,
                               bool noBuiltIn = false);

    /// Deletes a file or a whole folder. A failure is only in the result.
    static Util::IOResult Delete(const std::string& path);
    /// Deletes the document folder, then the temporary one.
    static void DeleteAll(std::vector<Util::IOResult>* results = nullptr);
};

}  // namespace Program::Core
