#include <vector>

#include <gtest/gtest.h>

#include "foundation/async/abstract_async_handler.h"
#include "support/foundation/error_text.h"

namespace Ext::Async {
namespace {

using Engine::MakeShared;

class Loader : public AbstractAsyncHandler {
public:
    using AbstractAsyncHandler::Done, AbstractAsyncHandler::OnCancelDone, AbstractAsyncHandler::Update;
    using AbstractAsyncHandler::GetSubProgress, AbstractAsyncHandler::SetProgress;
    using AbstractAsyncHandler::SetSubProgress, AbstractAsyncHandler::SetSubProgressRange;

    int cleanUps = 0;

private:
    Engine::Shared<Output> OnCreateOutput() override { return MakeShared<Output>(); }
    void OnStart() override {}
    void OnDestroy() override { ++cleanUps; }
};

class AsyncHandler : public testing::Test {
protected:
    void SetUp() override {
        const auto input = MakeShared<Loader::Input>();
        input->signal = signal;
        job.Start(
            input, [this](bool succeeded) { results.push_back(succeeded); },
            [this](float progress) { reports.push_back(progress); });
    }

    Engine::Shared<CancellableSignal> signal = MakeShared<CancellableSignal>();
    Loader job;
    std::vector<bool> results;
    std::vector<float> reports;
};

TEST(CancellableSignal, AsksItsPredicateAtEveryPoll) {
    bool closed = false;
    const auto signal = MakeShared<CancellableSignal>([&] { return closed; });
    EXPECT_FALSE(CancellableSignal::IsCancelled(nullptr));

    CancellableSignal::Cancel(signal);
    EXPECT_TRUE(CancellableSignal::IsCancelled(signal));
    CancellableSignal::Reset(signal);
    EXPECT_FALSE(CancellableSignal::IsCancelled(signal));
    closed = true;
    EXPECT_TRUE(CancellableSignal::IsCancelled(signal));
}

TEST_F(AsyncHandler, ReportsEachRiseOfTheProgressOnceAndEndsOnce) {
    job.SetProgress(0.125f);
    job.SetProgress(0.25f);
    job.Update();
    job.SetProgress(0.2f);
    job.Update();

    job.SetSubProgressRange(0.5f);
    job.SetSubProgress(0.5f);
    job.Update();
    EXPECT_EQ(job.GetSubProgress(), 0.5f);

    job.Done();
    job.Cancel();
    EXPECT_EQ(reports, (std::vector{0.25f, 0.375f, 1.0f}));
    EXPECT_EQ(results, std::vector{true});
    EXPECT_TRUE(job.Out() && !job.In() && !job.IsCanceled() && job.cleanUps == 0);

    EXPECT_EQ(Testing::ErrorText([&] { job.Done(); }), "ABS_ASYNC_HANDLER_DUPLICATED_DONE_EXCEPT:Loader");
    EXPECT_EQ(Testing::ErrorText([&] { job.Start(nullptr); }), "ABS_ASYNC_HANDLER_DUPLICATED_START_EXCEPT:Loader");
}

TEST_F(AsyncHandler, ACancelledJobCleansUpOnceAndKeepsItsProgress) {
    job.SetProgress(0.5f);
    job.Cancel();
    EXPECT_TRUE(CancellableSignal::IsCancelled(signal));
    EXPECT_FALSE(job.IsDone());

    job.OnCancelDone();
    job.OnCancelDone();
    EXPECT_EQ(results, std::vector{false});
    EXPECT_EQ(job.cleanUps, 1);
    EXPECT_EQ(job.Progress(), 0.5f);
}

TEST_F(AsyncHandler, TheResultCallbackMayDropTheJob) {
    auto shared = MakeShared<Loader>();
    const std::weak_ptr<Loader> watch = shared;
    shared->Start(nullptr, [&](bool) { shared = nullptr; });

    shared->OnCancelDone();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace Ext::Async
