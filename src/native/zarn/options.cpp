#include "native/zarn/options.h"

#include "native/zarn/constants.h"

namespace zarn {

Options::Options() {
    integers = {
        {OPTI_MULTIPLEX, 1},  // Transfers may share an HTTP/2 connection.
        {OPTI_MAX_CONNECTION, 1},
        {OPTI_BUFFER_COUNT, 1},  // Receive buffer of a transfer, in blocks of 16 KiB.
        {OPTI_HTTP2, 1},
        {OPTI_COMPRESS, 1},
        {OPTI_PROGRESS, 0},  // Progress counts bytes, not only finished targets.
        {OPTI_FOLLOW_REDIRECT, 1},
        {OPTI_CHECK_SIZE, 0},  // A response must state its length. A body shorter than stated always fails.
        {OPTI_AUTO_PAUSE, 0},  // The task pauses after each finished target.
        {OPTI_TRACKING, 0},    // Finished targets queue up for TASK_STATI_POP_DONE.
        {OPTI_TIMEOUT_CONNECT_MS, 3000},
        {OPTI_TIMEOUT_CHECK_TIME, 3},  // Seconds that a transfer may stay under the minimum speed.
        {OPTI_TIMEOUT_BYTE_PER_SEC, 10240},
        {OPTI_TIMEOUT_RETRY, 2},
        {OPTI_FAILURE_RETRY, 2},
        {OPTI_TOTAL_RETRY, 0},  // Bounds both kinds of retry together; 0 sets no such bound.
        {OPTI_SSL_LEVEL, 1},    // 2 and above insist on TLS 1.3.
        {OPTI_SSL_VERIFY_PEER, 1},
        {OPTI_SSL_VERIFY_HOST, 1},
        {OPTI_FILE_OVERWRITE, 1},
        {OPTI_FILE_MKDIR, 1},
        {OPTI_TARGET_POOL_SIZE, 0},  // The most targets that the task takes; starts at zarn_task_open's capacity.
    };
    texts = {
        {OPTS_BACKUP_EXT, ""},  // When set, a replaced file is kept under its name plus this.
        {OPTS_CA_PATH, ""},
        {OPTS_REFERER, ""},
        {OPTS_USERAGENT, std::string("zarn/") + VERSION},
    };
}

}  // namespace zarn
