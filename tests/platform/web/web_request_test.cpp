/*
 * Exercises web requests from end to end against a local stub server: redirects, downloads to
 * disk, file addresses, posted bodies, failures and cancellation. Most tests hand a request to
 * Finished, which sends it and waits for its end, and then read its error, status, headers or
 * body. Downloads land under Folders::Documents(), where the tests keep out of each other's way by
 * using different names.
 */
#include "platform/engine/web/web_request.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/storage/folders.h"
#include "platform/engine/web/web_activity.h"
#include "support/platform/web_stub.h"

using namespace Engine;
using namespace std::string_literals;
using Testing::Eventually;
using Testing::WebStub;

namespace {

// Uses EXPECT and not ASSERT because a function that returns a value cannot use the fatal form;
// after a timeout the unfinished request is still handed back.
Shared<WebRequest> Finished(Shared<WebRequest> request) {
    request->Send();
    EXPECT_TRUE(Eventually([&] { return request->IsDone(); }));
    return request;
}

TEST(WebRequest, GetsThroughARedirectAndFromAFile) {
    const WebStub server;
    const auto request = Finished(WebRequest::Get(server.Address("/moved")));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), "target");
    EXPECT_EQ(request->Header("SERVER"), "Stub");
    // Location belongs to the redirect's own answer, so it must be gone once the headers are those
    // of the final one.
    EXPECT_FALSE(request->Header("Location"));

    // The test does not create the folder "new", so the download has to make it.
    const std::string copy = Folders::Documents() + "/new/copy";
    EXPECT_EQ(Finished(WebRequest::GetToFile(server.Address("/text/kept"), copy))->Error(), "");
    EXPECT_EQ(Finished(WebRequest::Get("file://" + copy))->Body(), "kept");
}

// The game writes a file address as "file://" and the path as it stands, never percent-encoded: "a%20b" is not "a b".
TEST(WebRequest, AFileAddressReadsItsPathAsItStands) {
    for (const char* folder : {"Ada Lovelace", "dätä #1", "why?not=1", "a b", "a%20b"}) {
        SCOPED_TRACE(folder);
        const std::string file = Folders::Documents() + "/" + folder + "/copy";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file) << folder;

        const auto request = Finished(WebRequest::Get("file://" + file));
        EXPECT_EQ(request->Error(), "");
        EXPECT_EQ(request->Body(), folder);
        EXPECT_EQ(Finished(WebRequest::Get("FILE://" + file))->Body(), folder);
    }
}

TEST(WebRequest, PostsBytesAndFormsWithTheirHeaders) {
    const WebStub server;
    // The s suffix keeps all three bytes; a plain literal would end at the zero byte.
    const auto request = WebRequest::Post(server.Address("/echo"), "a\0b"s, "x/raw");
    request->SetHeader("X-Token", "secret");
    // A line break would let the value start a header of its own. The echo below shows that the
    // refused call leaves the earlier value in place.
    EXPECT_THROW(request->SetHeader("X-Token", "a\r\nEvil: 1"), ArgumentError);
    EXPECT_EQ(Finished(request)->Body(), "x/raw|secret|a\0b"s);

    const auto form = Finished(WebRequest::PostForm(server.Address("/echo"), {{"a", "1&2"}, {"b", ""}}));
    EXPECT_EQ(form->Body(), "application/x-www-form-urlencoded||a=1%262&b=");
}

TEST(WebRequest, EveryFailureHasAnErrorTextAndLeavesNoFile) {
    const WebStub server, selfSigned(true);
    const std::string file = Folders::Documents() + "/failed";
    // The number is the expected status: 0 where no HTTP answer arrives, but 200 for the truncated
    // body, since its status came before the break.
    const std::pair<std::string, int> cases[] = {
        {server.Address("/status/404"), 404}, {server.Address("/truncated"), 200}, {selfSigned.Address("/text/x"), 0},
        {"http://127.0.0.1:1/refused", 0},    {"file:///no/such/file", 0},         {"ftp://127.0.0.1/other-scheme", 0},
    };
    for (const auto& [address, status] : cases) {
        SCOPED_TRACE(address);
        const auto request = Finished(WebRequest::GetToFile(address, file));
        EXPECT_NE(request->Error(), "");
        EXPECT_EQ(request->Status(), status);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST(WebRequest, DroppingARequestAbortsIt) {
    const WebStub server;
    const std::string file = Folders::Documents() + "/partial";
    auto request = WebRequest::GetToFile(server.Address("/stall"), file);
    request->Send();
    EXPECT_EQ(WebActivity::Count(), 1);
    // Waits for the first bytes, so that the request is dropped in the middle of a transfer.
    ASSERT_TRUE(Eventually([&] { return request->Progress() > 0; }));

    request = nullptr;
    // Checked without waiting: the file must be gone as soon as the last handle is, while the
    // activity count may fall a little later.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(Eventually([] { return WebActivity::Count() == 0; }));
}

}  // namespace
