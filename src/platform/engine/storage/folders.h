#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

/// Where the game keeps its files. Paths are absolute and have no final slash.
namespace Engine::Folders {

/// A folder of the game's that cannot be made or written.
struct NotWritable : std::runtime_error {
    NotWritable(const std::filesystem::path& folder, const std::string& reason)
        : std::runtime_error("cannot write to " + folder.string() + ": " + reason), folder(folder), reason(reason) {}

    std::filesystem::path folder;
    std::string reason;  ///< The system's words, such as "Read-only file system".
};

/// Makes the folders under `dataFolder`, or without one in the user's XDG folders. Throws NotWritable when they cannot
/// be written.
/// A process that never calls this gets a private folder that is removed at exit, so no test meets a player's data.
void Open(const std::optional<std::filesystem::path>& dataFolder);

/// Downloads that should last. The game may delete this folder whole.
std::string Documents();
/// Downloads that may vanish. The game may delete this folder whole.
std::string Temporary();
/// What must outlive such a deletion: preferences, credentials, the local server's database. Only its owner can enter.
const std::string& State();

/// The file in State() whose presence says that the folder's credentials are in the desktop's keyring. It holds the
/// name of their item, which is the State() folder that first stored them there.
inline constexpr std::string_view KEYRING_MARK = "credentials.keyring";

/// Removes what writes cut short by an earlier process left in the game's folders: staged saves in State() and
/// staged downloads in Documents() and Temporary(). A staged save of preferences, credentials or the keyring's mark
/// that is whole and newer than its file, or whose file is missing, was cut off only at its rename, and takes the
/// file's place instead. A staged file in State() named in `ownedElsewhere` is left to the part of the game that
/// writes it, which sweeps it at its own start. Only while no other process uses these folders.
void SweepLeftovers(std::span<const std::string> ownedElsewhere = {});

/// The folder of the running program.
std::string Program();
/// The read-only files that ship with the game.
std::string BuiltIn();

}  // namespace Engine::Folders
