#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Server {

class Database;

/// The good copies of a saved game, beside its file. The newest is "{file}.good", as earlier versions kept it. The
/// copy that it replaces becomes a generation, "{file}.good-{local time}", or "{file}.good-{local time}-start" when it
/// held the saved game as a start of the server found it. The generations kept are spread so that no one copy, however
/// it came to be, pushes out every older one, nor does the run of copies after one start: the last one; the copies of
/// the last three starts, each with the last copy before it; and the first of each of the last two hours, and of the
/// last two days, that hold a copy. A copy that holds the same as the newest replaces nothing, so a start and a stop
/// with no change move none.
namespace GoodCopies {

/// One run of the server, from its start to its stop, as its copies need to know it. Used by one thread at a time.
struct Run {
    /// The server's, in milliseconds since 1970: when a copy is made. A copy is always dated after the one before.
    std::function<int64_t()> clock;

    // Kept by Make.
    bool started = false;
    /// The newest copy still holds the saved game as this run found it.
    bool startCopyIsNewest = false;
};

/// The newest first: "{file}.good", then the generations, by the time they were made.
std::vector<std::filesystem::path> Of(const std::filesystem::path& file);

/// Where a new copy is written before it is put in place: "{file}.good.new".
std::filesystem::path Staged(const std::filesystem::path& file);

/// A copy that a kill cut off between its check and its renames is whole, and may hold what no other copy does, such
/// as a new guest's account: it takes its place when it is newer than "{file}.good", or there is none. Any other
/// staged copy was not finished, and is removed. Call at the start, before anything reads the copies.
void AdoptStaged(const std::filesystem::path& file);

/// Makes a new copy from `database`, which must have no transaction under way, checks that the copy is whole, and
/// puts it in place. A failure, such as a full disk, leaves the copies as they were, and is only logged. The first
/// call of a run is its start copy. Returns whether the copies hold the database now.
bool Make(Database& database, const std::filesystem::path& file, Run& run);

}  // namespace GoodCopies

}  // namespace Server
