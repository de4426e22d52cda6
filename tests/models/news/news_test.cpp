/*
 * Checks what makes an announcement count as valid: a popup not yet shown, a row neither hidden
 * nor past its end. The conditions are spoiled one after another on the same data.
 */
#include "account/news/news.h"

#include "account/news/popup_news.h"
#include "account/profile/information.h"
#include "foundation/models/model.h"
#include "net/status/net_time.h"
#include "support/models/player_test.h"

using namespace Program::Model::Service;
using namespace Program::Model::Service::Content;

namespace {

using Announcements = Testing::PlayerTest;

TEST_F(Announcements, OneThatIsHiddenShownOrOverIsNotValid) {
    SignUp();
    const Engine::DateTime now = NetTime::Time();
    ASSERT_EQ(PopupNews::ExtractValidNewsies(now).size(), 1u);
    Account::GetInfo()->SetLastShownPopupNewsCode(PopupNews::GetValidNewsAtIndex(0)->Code());
    EXPECT_EQ(PopupNews::QueryValidCount(now), 0);

    const auto row = News::GetNews(1)->UnsafeRawAccess();
    EXPECT_TRUE(News::GetNews(1)->IsValid(now));
    row->isHidden = true;
    EXPECT_FALSE(News::GetNews(1)->IsValid(now));

    // The hidden flag goes back first, so that only the end time, now in the past, can make the
    // row invalid.
    row->isHidden = false;
    row->endAt = server.Now() - 60'000;
    News::Open();
    EXPECT_FALSE(News::GetNews(1)->IsValid(now));
    EXPECT_EQ(News::GetNews(1)->ImagePath(), nullptr);
}

}  // namespace
