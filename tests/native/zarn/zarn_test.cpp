/*
 * Runs the zarn download library through its C interface against a stub web server. The fixture
 * opens the library and one task; a test adds targets, sets options, executes the task, pumps it
 * with zarn_task_update and then reads task and target status. Targets write to memory, so nothing
 * here touches a disk.
 */
#include "native/zarn/zarn.h"

#include <gtest/gtest.h>

#include "support/platform/web_stub.h"

using namespace zarn;

namespace {

class Zarn : public testing::Test {
protected:
    Zarn() {
        // The library is opened for one task, so the second zarn_task_open in the first test
        // reports ERROR_TASK_FULL.
        zarn_open(1, 0, 0);
        task = zarn_task_open(8);
    }

    ~Zarn() override { zarn_close(); }

    int Add(const std::string& path, zarn_mems* stream = nullptr) {
        const std::string address = server.Address(path);
        // The length counts the terminating null, hence the extra one.
        const int index = zarn_target_add(task, address.c_str(), static_cast<int>(address.size()) + 1);
        zarn_target_set_inmemory(task, index, 1, stream);
        return index;
    }

    void Set(int option, int value) {
        zarn_task_set_opti(task, option, value);
        zarn_task_apply_opt(task);
    }

    const Testing::WebStub server;
    int task;
};

TEST_F(Zarn, RefusesWhatItCannotDo) {
    EXPECT_EQ(zarn_task_open(8), ERROR_TASK_FULL);
    EXPECT_EQ(zarn_task_exec(task), ERROR_TASK_EMPTY);
    EXPECT_EQ(zarn_target_stati(task, 0, TARGET_STATI_RESULT), ERROR_TARGET_INVALID_INDEX);
    Add("/text/a");
    zarn_task_exec(task);
    EXPECT_EQ(zarn_task_reset(task, 1), ERROR_TASK_UNAVAILABLE);

    zarn_close();
    zarn_open(1, 0, 0);
    zarn_task_open(8);
    // The id was given out before the library was closed and reopened, so it must not reach the
    // new task.
    EXPECT_EQ(zarn_task_stop(task), ERROR_TASK_BAD_ID);
    EXPECT_EQ(zarn_error(), ERROR_TASK_BAD_ID);
}

TEST_F(Zarn, APausedTaskStartsNothingMoreUntilItResumes) {
    zarn_mems* stream = zarn_mems_open(0);
    Add("/text/first");
    Add("/text/second", stream);
    Set(OPTI_AUTO_PAUSE, 1);
    zarn_task_exec(task);

    ASSERT_TRUE(Testing::Eventually([&] {
        zarn_task_update(task, UPDATE_NO_BLOCK);
        return zarn_task_stati(task, TASK_STATI_PAUSED) == 1;
    }));
    EXPECT_EQ(zarn_target_stati(task, 1, TARGET_STATI_TRY_COUNT), 0);
    // One target of two is finished, which makes half of the maximum.
    EXPECT_EQ(zarn_task_stati(task, TASK_STATI_PROGRESS_VALUE), zarn_stati(STATI_MAX_PROGRESS) / 2);

    zarn_task_resume(task);
    zarn_task_update(task, UPDATE_BLOCK);
    EXPECT_EQ(std::string(static_cast<const char*>(zarn_mems_get_contents(stream)), zarn_mems_get_size(stream)),
              "second");
    zarn_mems_close(stream);
}

TEST_F(Zarn, RedirectsAndRetriesCanBeDeclined) {
    const int moved = Add("/moved"), flaky = Add("/flaky");
    Set(OPTI_FOLLOW_REDIRECT, 0);
    // Returning 0 declines the retry, so the try count stays at 1.
    zarn_task_setcb_retry(task, [](int, int, int, void*) { return 0; }, nullptr);
    zarn_task_exec(task);
    zarn_task_update(task, UPDATE_BLOCK);

    EXPECT_EQ(zarn_target_stati(task, moved, TARGET_STATI_RESULT), RESULT_REDIRECTED);
    EXPECT_EQ(zarn_target_stats(task, moved, TARGET_STATS_URI_REDIRECTED), server.Address("/text/target"));
    EXPECT_EQ(zarn_target_stati(task, flaky, TARGET_STATI_RESULT), RESULT_FAILED);
    EXPECT_EQ(zarn_target_stati(task, flaky, TARGET_STATI_TRY_COUNT), 1);
}

}  // namespace
