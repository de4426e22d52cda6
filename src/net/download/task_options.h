#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/delegate.h"

namespace ZARN::Multiplexer {

class Target;

/// Judges a response by its raw header text. It runs on the worker thread, so it may only read what stays unchanged
/// during a run; it is copied when the run starts, and must not be tied to a Tracked object.
using HeaderCheck = Engine::Delegate<bool(const Target&, const std::string&)>;

/// The options of a Task. They reach the native task with the next Download, and only when one has changed.
class TaskOptions {
public:
    int MaxConnection() const { return maxConnection_; }
    void SetMaxConnection(int value) { Change(maxConnection_, value); }
    int BufferCount() const { return bufferCount_; }
    void SetBufferCount(int value) { Change(bufferCount_, value); }
    bool UseProgress() const { return useProgress_; }
    void SetUseProgress(bool value) { Change(useProgress_, value); }
    std::int64_t TimeoutConnMs() const { return timeoutConnMs_; }
    void SetTimeoutConnMs(std::int64_t value) { Change(timeoutConnMs_, value); }
    /// Seconds between stall checks.
    std::int64_t TimeoutCheckTime() const { return timeoutCheckTime_; }
    void SetTimeoutCheckTime(std::int64_t value) { Change(timeoutCheckTime_, value); }
    /// A connection slower than this at a check has stalled.
    std::int64_t TimeoutBytePerSec() const { return timeoutBytePerSec_; }
    void SetTimeoutBytePerSec(std::int64_t value) { Change(timeoutBytePerSec_, value); }
    int TimeoutRetry() const { return timeoutRetry_; }
    void SetTimeoutRetry(int value) { Change(timeoutRetry_, value); }
    int FailureRetry() const { return failureRetry_; }
    void SetFailureRetry(int value) { Change(failureRetry_, value); }
    int TotalRetry() const { return totalRetry_; }
    void SetTotalRetry(int value) { Change(totalRetry_, value); }
    bool CheckSize() const { return checkSize_; }
    void SetCheckSize(bool value) { Change(checkSize_, value); }
    int SslLevel() const { return sslLevel_; }
    void SetSslLevel(int value) { Change(sslLevel_, value); }
    bool SslVerifyPeer() const { return sslVerifyPeer_; }
    void SetSslVerifyPeer(bool value) { Change(sslVerifyPeer_, value); }
    bool SslVerifyHost() const { return sslVerifyHost_; }
    void SetSslVerifyHost(bool value) { Change(sslVerifyHost_, value); }
    /// The certificate file for the verification; it counts from SslLevel 1 up.
    const std::string& CaFilename() const { return caFilename_; }
    void SetCaFilename(const std::string& value) { Change(caFilename_, value); }
    const HeaderCheck& OnCheckHeader() const { return onCheckHeader_; }
    void SetOnCheckHeader(const HeaderCheck& value) { Change(onCheckHeader_, value); }

protected:
    void MarkModified() { modified_ = true; }
    /// Throws when the native task refuses an option.
    void ApplyTo(int taskId);

private:
    template <class T>
    void Change(T& option, const T& value) {
        modified_ |= option != value;
        option = value;
    }

    bool modified_ = true;
    int maxConnection_ = 1;
    int bufferCount_ = 1;
    bool useProgress_ = false;
    std::int64_t timeoutConnMs_ = 3000;
    std::int64_t timeoutCheckTime_ = 3;
    std::int64_t timeoutBytePerSec_ = 10240;
    int timeoutRetry_ = 2;
    int failureRetry_ = 2;
    int totalRetry_ = 0;
    bool checkSize_ = false;
    int sslLevel_ = 0;
    bool sslVerifyPeer_ = true;
    bool sslVerifyHost_ = true;
    std::string caFilename_;
    HeaderCheck onCheckHeader_;
};

}  // namespace ZARN::Multiplexer
