#pragma once

#include <filesystem>
#include <vector>

namespace Server {

class Database;

/// The good copies of a saved game, beside its file. The newest is "{file}.good", as earlier versions kept it. The
/// copy that it replaces becomes a generation, "{file}.good-{local time}", and a few are kept: the last one, and then
/// one for each hour before it. So no one copy, however it came to be, pushes out every older one.
namespace GoodCopies {

/// The newest first: "{file}.good", then the generations, by the time they were made.
std::vector<std::filesystem::path> Of(const std::filesystem::path& file);

/// Makes a new copy from `database`, which must have no transaction under way, checks that the copy is whole, and
/// puts it in place. A failure, such as a full disk, leaves the copies as they were, and is only logged.
/// Returns whether the copy was made.
bool Make(Database& database, const std::filesystem::path& file);

}  // namespace GoodCopies

}  // namespace Server
