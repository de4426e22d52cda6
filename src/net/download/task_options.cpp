/*
 * Sends a task's options to the native task as one batch and then has the batch applied. While the
 * modified flag is clear nothing is sent; the flag starts set, so a first call does send. A new
 * header check sets the flag too, though it is not among the values passed here.
 */
#include "net/download/task_options.h"

#include "net/download/native_call.h"
#include "net/download/zarn.h"

namespace ZARN::Multiplexer {

void TaskOptions::ApplyTo(int taskId) {
    if (!modified_) return;

    // Bools and ints widen to 64 bits here, so true is sent as 1.
    const auto set = [taskId](int option, std::int64_t value) {
        Require(zarn::task_set_opti(taskId, option, value), "task_set_opti", taskId, option, value);
    };
    set(zarn::OPTI_MAX_CONNECTION, maxConnection_);
    set(zarn::OPTI_BUFFER_COUNT, bufferCount_);
    set(zarn::OPTI_PROGRESS, useProgress_);
    set(zarn::OPTI_TIMEOUT_CONNECT_MS, timeoutConnMs_);
    set(zarn::OPTI_TIMEOUT_CHECK_TIME, timeoutCheckTime_);
    set(zarn::OPTI_TIMEOUT_BYTE_PER_SEC, timeoutBytePerSec_);
    set(zarn::OPTI_TIMEOUT_RETRY, timeoutRetry_);
    set(zarn::OPTI_FAILURE_RETRY, failureRetry_);
    set(zarn::OPTI_TOTAL_RETRY, totalRetry_);
    set(zarn::OPTI_CHECK_SIZE, checkSize_);
    if (sslLevel_ != 1) set(zarn::OPTI_SSL_LEVEL, sslLevel_);
    set(zarn::OPTI_SSL_VERIFY_PEER, sslVerifyPeer_);
    set(zarn::OPTI_SSL_VERIFY_HOST, sslVerifyHost_);

    if (sslLevel_ >= 1 && !caFilename_.empty()) {
        const NativeText path(caFilename_, "CAPATH");
        const int option = zarn::OPTS_CA_PATH;
        Require(zarn::task_set_opts(taskId, option, path.Data(), path.Size()), "task_set_opts", taskId, option, path,
                path.Size());
    }

    Require(zarn::task_apply_opt(taskId), "task_apply_opt", taskId);
    // Cleared last: when a refused option throws earlier, the flag stays set and the next call
    // sends the whole batch again.
    modified_ = false;
}

}  // namespace ZARN::Multiplexer
