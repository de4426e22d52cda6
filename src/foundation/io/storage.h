#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/encoding.h"
#include "platform/runtime/delegate.h"

/// Whole files, read and written without exceptions: a failure is ERROR_UNKNOWN and one report to the loggers.
/// Writers create the missing parent folders; a reader that fails leaves its contents empty.
namespace Ext::IO::Storage {

inline constexpr int OK = 0;
inline constexpr int ERROR_UNKNOWN = -1;
inline constexpr int ERROR_NOT_SUPPORTED = -2;

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;
/// UTF-8 when absent. On reading, a byte-order mark decides.
using OptionalEncoding = std::optional<String::Encoding>;

/// Called on the thread where the failure occurred. Any thread may add and remove one.
using Logger = Engine::Delegate<void(const std::string&)>;
void AddLogger(const Logger& logger);
void RemoveLogger(const Logger& logger);

/// False for a folder.
bool Exists(const std::string& path);

int WriteAllBytes(const std::string& path, std::span<const uint8_t> contents);
int WriteAllLines(const std::string& path, std::span<const std::string> contents, OptionalEncoding encoding = {});
int WriteAllText(const std::string& path, std::string_view contents, OptionalEncoding encoding = {});
int ReadAllBytes(const std::string& path, Bytes& contents);
int ReadAllLines(const std::string& path, Lines& contents, OptionalEncoding encoding = {});
int ReadAllText(const std::string& path, std::string& contents, OptionalEncoding encoding = {});
int Copy(const std::string& pathSource, const std::string& pathDest, bool overwrite = false);
/// Replaces an existing destination.
int Move(const std::string& pathSource, const std::string& pathDest);
/// A file that is not there counts as deleted.
int Delete(const std::string& path);

using Callback = std::function<void(int result)>;
template <class Contents>
using ReadCallback = std::function<void(int result, const Contents& contents)>;

// Each of these runs on a new thread and calls back there; the callback may be empty. One that throws after a success
// is called again with ERROR_UNKNOWN. A writer that cannot create its folder calls back before it returns.
void WriteAllBytesAsync(const std::string& path, Bytes contents, Callback callback);
void WriteAllLinesAsync(const std::string& path, Lines contents, Callback callback, OptionalEncoding encoding = {});
void WriteAllTextAsync(const std::string& path, std::string contents, Callback callback,
                       OptionalEncoding encoding = {});
void ReadAllBytesAsync(const std::string& path, ReadCallback<Bytes> callback);
void ReadAllLinesAsync(const std::string& path, ReadCallback<Lines> callback, OptionalEncoding encoding = {});
void ReadAllTextAsync(const std::string& path, ReadCallback<std::string> callback, OptionalEncoding encoding = {});
void CopyAsync(const std::string& pathSource, const std::string& pathDest, Callback callback, bool overwrite = false);
void MoveAsync(const std::string& pathSource, const std::string& pathDest, Callback callback);
void DeleteAsync(const std::string& path, Callback callback);

/// With `sync`, the blocking operation and then the callback; without it, the threaded operation.
namespace Auto {

void WriteAllBytes(const std::string& path, Bytes contents, Callback callback, bool sync = true);
void WriteAllLines(const std::string& path, Lines contents, Callback callback, OptionalEncoding encoding = {},
                   bool sync = true);
void WriteAllText(const std::string& path, std::string contents, Callback callback, OptionalEncoding encoding = {},
                  bool sync = true);
void ReadAllBytes(const std::string& path, ReadCallback<Bytes> callback, bool sync = true);
void ReadAllLines(const std::string& path, ReadCallback<Lines> callback, OptionalEncoding encoding = {},
                  bool sync = true);
void ReadAllText(const std::string& path, ReadCallback<std::string> callback, OptionalEncoding encoding = {},
                 bool sync = true);
void Copy(const std::string& pathSource, const std::string& pathDest, Callback callback, bool overwrite = false,
          bool sync = true);
void Move(const std::string& pathSource, const std::string& pathDest, Callback callback, bool sync = true);
void Delete(const std::string& path, Callback callback, bool sync = true);

}  // namespace Auto

}  // namespace Ext::IO::Storage
