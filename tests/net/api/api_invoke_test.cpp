/*
 * Checks how the invokes attached to an API reply are carried out. Push plants a reply with a code
 * and a list of invokes, sends a request and waits; the hooks and the request's callback append to
 * one string, so its text shows both what ran and in which order.
 */
#include "net/api/api_invoke.h"

#include "net/api/platform.h"
#include "net/http/http_client.h"
#include "platform/runtime/format.h"
#include "support/net/api_test.h"

using namespace Program::Model::Service;
using Engine::Format;
using Program::Core::Web::HttpClient;

namespace {

class ApiInvokeTest : public Testing::ApiTest {
protected:
    ApiInvokeTest() {
        Connect();
        HttpClient::UnregistExceptionHandlerAll();
        Implement::ApiInvoke::GetHooks() = {
            .recordChargedTickets = [this](int64_t amount) { heard += Format("tickets{0} ", amount); },
            .addReward = [this](const auto& receipt) { heard += Format("item{0} ", receipt->itemId); },
            .markSeasonOff = [this] { heard += "seasonOff "; },
        };
    }

    void Push(int code, const std::string& invokes) {
        // Doubled braces are literal ones for Format; only {0} and {1} are filled in.
        server.Faults().Set("api/", Testing::Fault::Reply(Format(R"({{"code":{0},"invoke":[{1}]}})", code, invokes)));
        Api::Http::Platform::updateAccessToken([this](auto&) { heard += "callback:" + HttpClient::AccessToken(); });
        WaitForReplies();
    }

    std::string heard;
};

// Holds nested lists, a null, an unknown name and a charge of 0, none of which may stop the rest.
// The charge of 0 leaves no trace, while the charge of 4 is heard as tickets4.
constexpr const char* EVERY_INVOKE = R"(
    {"name":"itemTradeReceiptList","params":[[{"itemId":1},{"itemId":2}],null,[{"itemId":3}]]},
    {"name":"unheardOf"},
    {"name":"chargeMusicPoint","params":[0]},
    {"name":"chargeMusicPoint","params":[4]},
    {"name":"itemTradeReceipt","params":[{"itemId":5}]},
    {"name":"availableSeasonOff"},
    {"name":"newAccessToken","params":["fresh"]})";

TEST_F(ApiInvokeTest, InvokesActInOrderBeforeTheCallback) {
    Push(100, EVERY_INVOKE);
    EXPECT_EQ(heard, "item1 item2 item3 tickets4 item5 seasonOff callback:fresh");
}

TEST_F(ApiInvokeTest, ARefusalDeliversOnlyTheToken) {
    // With a negative code the rewards are skipped, but the new token is still taken before the
    // callback reads it.
    Push(-209, EVERY_INVOKE);
    EXPECT_EQ(heard, "callback:fresh");
}

TEST_F(ApiInvokeTest, AMalformedInvokeIsLoggedAndTheNextStillActs) {
    // A known token shows that the invoke without parameters leaves it as it was.
    HttpClient::SetAccessToken("old");
    Push(100, R"({"name":"newAccessToken","params":[]},
                 {"name":"itemTradeReceipt","params":["x"]},
                 {"name":"availableSeasonOff"})");

    EXPECT_EQ(heard, "seasonOff callback:old");
    EXPECT_EQ(game.Log().Take("API_INVOKE:NEW_ACCESS_TOKEN:ERROR:"), 1);
    EXPECT_EQ(game.Log().Take("API_INVOKE:ITEM_TRADE_RECEIPT:ERROR:"), 1);
}

}  // namespace
