/*
 * Plays rewarded adverts against a network that is always ready, and checks what is reported to
 * the caller and which platform is picked. The network does nothing itself; the tests send its
 * events to the listener by hand, and the report comes when the advert is hidden.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "core/ads/lovin_ads.h"
#include "support/core/application_test.h"

using namespace Engine;
using Program::Model::Service::Implement::Ads;
using enum Ads::AdsPlatform;
using testing::ElementsAre;

namespace {

class ReadyNetwork : public AdvertNetwork {
    void SetKey(const std::string&) override {}
    void Initialise() override {}
    void SetListenerName(const std::string&) override {}
    void SetUserName(const std::string&) override {}
    void LoadRewarded() override {}
    bool IsRewardedReady() const override { return true; }
    void ShowRewarded() override {}
};

// Reuses the existing implementation under another platform value, so that two platforms can share
// the picks.
class SecondPlatform : public Ads::ConcreteAds_Lovin {
    Ads::AdsPlatform Platform() const override { return Quelt3D; }
};

class Adverts : public Testing::ApplicationTest {
protected:
    Adverts() {
        // Replaced before Start, so that the application comes up with this network; the
        // destructor takes it out again.
        AdvertNetwork::Replace(std::make_shared<ReadyNetwork>());
        Start();
    }

    ~Adverts() override { AdvertNetwork::Replace(nullptr); }

    void Show() {
        Ads::Show([this](bool rewarded, Ads::AdsPlatform) { reports.push_back(rewarded); });
    }

    std::vector<bool> reports;
};

TEST_F(Adverts, EveryViewIsReportedOnceAndOnlyAnUndisputedApprovalRewards) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"REWARDAPPROVEDINFO|1|ticket"}, true},
        {{}, false},
        {{"USERCLOSEDEARLY"}, false},
        {{"REWARDTIMEOUT", "REWARDAPPROVEDINFO"}, false},
    };
    auto& listener = game.Get<Program::AppLovinListener>("Adverts");

    for (const auto& [events, rewarded] : cases) {
        reports.clear();
        Show();
        // The second call comes while the first view is still open and must not produce a report
        // of its own.
        Show();
        for (const std::string& event : events) listener.OnAdvertEvent(event);
        EXPECT_TRUE(reports.empty());

        listener.OnAdvertEvent("HIDDENREWARDED");
        // A repeated hide event must not report the view again.
        listener.OnAdvertEvent("HIDDENREWARDED");
        EXPECT_THAT(reports, ElementsAre(rewarded));
    }
}

TEST_F(Adverts, ARandomPickGoesByShare) {
    Ads::SetIsRandPlay(true);
    // A share that is not a number leaves nothing to pick, although the network says it is ready,
    // so Show reports false at once.
    Ads::SetSharePercent(AppLovin, NAN);
    EXPECT_FALSE(Ads::IsReady());
    Show();
    EXPECT_THAT(reports, ElementsAre(false));

    Ads::AddAds(MakeShared<SecondPlatform>());
    Ads::SetSharePercent(AppLovin, 0.5f);
    Ads::SetSharePercent(Quelt3D, 0.5f);
    EXPECT_FALSE(Ads::Initialize(Quelt3D, {"key"}));
    // Initialising with the key alone failed, so the second platform gets no part of the range and
    // even 0.8 falls to the first.
    EXPECT_EQ(Ads::PickByShare(0.8f), AppLovin);

    EXPECT_TRUE(Ads::Initialize(Quelt3D, {"key", "Adverts"}));
    // A share includes its upper bound: exactly 0.5 still belongs to the first platform.
    EXPECT_EQ(Ads::PickByShare(0.5f), AppLovin);
    EXPECT_EQ(Ads::PickByShare(0.51f), Quelt3D);
}

}  // namespace
