#include "foundation/io/storage.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <thread>

#include "foundation/io/whole_file.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Ext::IO::Storage {
namespace {

using Engine::Format;

struct Subscribers {
    std::mutex lock;
    std::vector<Logger> loggers;
};

Subscribers& TheSubscribers() {
    // Never destroyed, since a threaded operation may still be running when the process ends.
    static auto* subscribers = new Subscribers;
    return *subscribers;
}

std::vector<Logger> CurrentLoggers() {
    const std::lock_guard held(TheSubscribers().lock);
    return TheSubscribers().loggers;
}

/// One operation, as a failure report names it.
struct Operation {
    std::string comment;
    std::string path1;
    std::string path2 = "null";

    int Run(const std::function<void()>& work) const {
        try {
            work();
            return OK;
        } catch (const std::exception& failure) {
            for (const Logger& logger : CurrentLoggers()) {
                logger(Format("STORAGE_EXCEPTION:{0}, RET:{1}, COMMENT:{2}, PATH_1:{3}, PATH_2:{4}", failure,
                              ERROR_UNKNOWN, comment, path1, path2));
            }
            return ERROR_UNKNOWN;
        }
    }

    /// Runs `work` on a new thread, and `failed` after it when it throws.
    void Start(std::function<void()> work, std::function<void()> failed) const {
        std::thread([*this, work = std::move(work), failed = std::move(failed)] {
            Engine::Log::Guard([&] {
                if (Run(work) != OK) failed();
            });
        }).detach();
    }

    void StartChange(std::function<void()> change, const Callback& callback) const {
        Start(
            [change = std::move(change), callback] {
                change();
                if (callback) callback(OK);
            },
            [callback] {
                if (callback) callback(ERROR_UNKNOWN);
            });
    }

    template <class Contents, class Read>
    void StartRead(Read read, const ReadCallback<Contents>& callback) const {
        Start(
            [read, callback] {
                const Contents contents = read();
                if (callback) callback(OK, contents);
            },
            [callback] {
                if (callback) callback(ERROR_UNKNOWN, {});
            });
    }
};

/// A write, whose two steps are reported under comments of their own.
class Writing {
public:
    Writing(const std::string& name, const std::string& path)
        : folder_{name + "(__internal__checkDir)", path}, file_{name, path} {}

    Writing(const std::string& name, const std::string& path, OptionalEncoding encoding) : Writing(name, path) {
        folder_.comment += Format(", Enc:{0}", encoding);
        file_.comment += Format(", Enc{0}", encoding);
    }

    int Run(const std::function<void()>& write) const { return CreateFolder() ? file_.Run(write) : ERROR_UNKNOWN; }

    void Start(std::function<void()> write, const Callback& callback) const {
        if (CreateFolder()) {
            file_.StartChange(std::move(write), callback);
        } else if (callback) {
            callback(ERROR_UNKNOWN);
        }
    }

private:
    bool CreateFolder() const {
        return folder_.Run([&] { WholeFile::CreateParentFolder(folder_.path1); }) == OK;
    }

    Operation folder_, file_;
};

}  // namespace

void AddLogger(const Logger& logger) {
    const std::lock_guard held(TheSubscribers().lock);
    if (logger) TheSubscribers().loggers.push_back(logger);
}

void RemoveLogger(const Logger& logger) {
    const std::lock_guard held(TheSubscribers().lock);
    std::vector<Logger>& loggers = TheSubscribers().loggers;
    if (const auto found = std::find(loggers.begin(), loggers.end(), logger); found != loggers.end())
        loggers.erase(found);
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

int WriteAllBytes(const std::string& path, std::span<const uint8_t> contents) {
    return Writing("WriteAllBytes", path).Run([&] { WholeFile::WriteBytes(path, contents); });
}

int WriteAllLines(const std::string& path, std::span<const std::string> contents, OptionalEncoding encoding) {
    return Writing("WriteAllLines", path, encoding).Run([&] { WholeFile::WriteLines(path, contents, encoding); });
}

int WriteAllText(const std::string& path, std::string_view contents, OptionalEncoding encoding) {
    return Writing("WriteAllText", path, encoding).Run([&] { WholeFile::WriteText(path, contents, encoding); });
}

int ReadAllBytes(const std::string& path, Bytes& contents) {
    contents.clear();
    return Operation{"ReadAllBytes", path}.Run([&] { contents = WholeFile::ReadBytes(path); });
}

int ReadAllLines(const std::string& path, Lines& contents, OptionalEncoding encoding) {
    contents.clear();
    const Operation reading{Format("ReadAllText, Enc:{0}", encoding), path};
    return reading.Run([&] { contents = WholeFile::ReadLines(path, encoding); });
}

int ReadAllText(const std::string& path, std::string& contents, OptionalEncoding encoding) {
    contents.clear();
    const Operation reading{Format("ReadAllText, Enc:{0}", encoding), path};
    return reading.Run([&] { contents = WholeFile::ReadText(path, encoding); });
}

int Copy(const std::string& pathSource, const std::string& pathDest, bool overwrite) {
    const Operation copying{Format("Copy, overwrite:{0}", overwrite), pathSource, pathDest};
    return copying.Run([&] { WholeFile::Copy(pathSource, pathDest, overwrite); });
}

int Move(const std::string& pathSource, const std::string& pathDest) {
    return Operation{"Move", pathSource, pathDest}.Run([&] { WholeFile::Move(pathSource, pathDest); });
}

int Delete(const std::string& path) {
    return Operation{"Delete", path}.Run([&] { WholeFile::Delete(path); });
}

void WriteAllBytesAsync(const std::string& path, Bytes contents, Callback callback) {
    const Writing writing("WriteAllBytesAsync", path);
    writing.Start([path, bytes = std::move(contents)] { WholeFile::WriteBytes(path, bytes); }, callback);
}

void WriteAllLinesAsync(const std::string& path, Lines contents, Callback callback, OptionalEncoding encoding) {
    const Writing writing("WriteAllLinesAsync", path, encoding);
    writing.Start([=, lines = std::move(contents)] { WholeFile::WriteLines(path, lines, encoding); }, callback);
}

void WriteAllTextAsync(const std::string& path, std::string contents, Callback callback, OptionalEncoding encoding) {
    const Writing writing("WriteAllTextAsync", path, encoding);
    writing.Start([=, text = std::move(contents)] { WholeFile::WriteText(path, text, encoding); }, callback);
}

void ReadAllBytesAsync(const std::string& path, ReadCallback<Bytes> callback) {
    Operation{"ReadAllBytesAsync", path}.StartRead([path] { return WholeFile::ReadBytes(path); }, callback);
}

void ReadAllLinesAsync(const std::string& path, ReadCallback<Lines> callback, OptionalEncoding encoding) {
    const Operation reading{Format("ReadAllTextAsync, Enc:{0}", encoding), path};
    reading.StartRead([=] { return WholeFile::ReadLines(path, encoding); }, callback);
}

void ReadAllTextAsync(const std::string& path, ReadCallback<std::string> callback, OptionalEncoding encoding) {
    const Operation reading{Format("ReadAllTextAsync, Enc:{0}", encoding), path};
    reading.StartRead([=] { return WholeFile::ReadText(path, encoding); }, callback);
}

void CopyAsync(const std::string& pathSource, const std::string& pathDest, Callback callback, bool overwrite) {
    const Operation copying{Format("CopyAsync, overwrite:{0}", overwrite), pathSource, pathDest};
    copying.StartChange([=] { WholeFile::Copy(pathSource, pathDest, overwrite); }, callback);
}

void MoveAsync(const std::string& pathSource, const std::string& pathDest, Callback callback) {
    Operation{"MoveAsync", pathSource, pathDest}.StartChange([=] { WholeFile::Move(pathSource, pathDest); }, callback);
}

void DeleteAsync(const std::string& path, Callback callback) {
    Operation{"DeleteAsync", path}.StartChange([path] { WholeFile::Delete(path); }, callback);
}

}  // namespace Ext::IO::Storage
