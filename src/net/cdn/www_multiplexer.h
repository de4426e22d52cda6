#pragma once

#include <cstdint>
#include <string>

#include "net/cdn/www_exception.h"

/// Hands the loader's downloads to the native downloader in batches. All loads of one address share one download;
/// what is offered during a batch goes into the next.
namespace Ext::Quelt3D::Cdn::WWWMultiplexer {

/// Read at the start of every batch.
struct Settings {
    int64_t timeoutConnMs = 3000;
    int64_t timeoutCheckTime = 3;       ///< Seconds between stall checks.
    int64_t timeoutBytePerSec = 10240;  ///< Anything slower has stalled.
    int timeoutRetry = 2;
    int failureRetry = 2;
    int totalRetry = 0;
    int sslLevel = 0;
    bool sslVerifyPeer = true;
    bool sslVerifyHost = true;
    int maxConnection = 1;
    int bufferCount = 1;
    bool useProgress = false;
    std::string certificateFilename;
    /// Runs on the downloader's worker thread.
    Engine::Delegate<bool(const std::string& uri, const std::string& headerText)> onCheckHeader;
};

/// The settings of the native downloader.
Settings& ZARN();

enum class AddResult {
    Added,
    Wait,    ///< It shares the download of a load that was added before.
    Failed,  ///< The load has to use a single request.
};

class MuxException : public WWWFile::WWWException {
public:
    explicit MuxException(std::string_view message);
};

/// No answer came in time, after every retry.
class MuxTimeoutException : public MuxException {
public:
    MuxTimeoutException() : MuxException("Timeout") {}
};

/// The native library must be open.
void Open();
void Close();
bool IsOpened();

AddResult Add(const Engine::Shared<WWWFile::Handle>& handle);

/// Whether loads are waiting and the native task is idle.
bool CanStart();
/// Starts all that are waiting, as one batch.
bool Start();
bool IsRun();
/// Ends the running batch, and cancels its unfinished loads.
void Stop();

}  // namespace Ext::Quelt3D::Cdn::WWWMultiplexer
