/*
 * Feeds raw bytes to RequestReader without a socket. Add reports after each piece whether the
 * request is still partial, whole or refused; a whole one is collected with TakeRequest, and a
 * refused one explains itself through RefusalStatus. The tests cover the framing of a request, the
 * forms that are tolerated and the status for each form that is not.
 */
#include "server/http/request_reader.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Server::RequestReader;
using Progress = RequestReader::Progress;

// Carries a query and a token padded with spaces, so that the test also shows both being stripped.
constexpr std::string_view CALL =
    "POST /api/Shop/buyGold?t=5 HTTP/1.1\r\nHost: 127.0.0.1\r\nx-photon-accesstoken:  abc \r\n"
    "Content-Length: 5\r\n\r\nhello";

TEST(RequestReader, ARequestIsWholeOnlyOnceItsBodyHasArrivedInWhateverPieces) {
    // Single bytes, pieces that cut across lines, and the whole request at once must all give the
    // same result.
    for (const size_t piece : {size_t(1), size_t(7), CALL.size()}) {
        RequestReader reader;
        Progress progress = Progress::Partial;
        for (size_t at = 0; at < CALL.size(); at += piece) {
            // Checked before each further piece, so a reader that calls the request whole too
            // early fails here; substr shortens the last piece by itself.
            ASSERT_EQ(progress, Progress::Partial) << "whole before its end, in pieces of " << piece;
            progress = reader.Add(CALL.substr(at, piece));
        }
        ASSERT_EQ(progress, Progress::Whole) << "in pieces of " << piece;
        const Server::HttpRequest request = reader.TakeRequest();
        EXPECT_TRUE(request.isPost);
        EXPECT_EQ(request.path, "/api/Shop/buyGold");
        EXPECT_EQ(request.token, "abc");
        EXPECT_EQ(request.body, "hello");
    }
}

TEST(RequestReader, TakesHeaderLinesEndedByLfAloneAndALengthThatIsRepeated) {
    // Line ends may be mixed, even in the blank line that closes the headers. A second
    // Content-Length is accepted because it agrees with the first.
    const std::string_view requests[] = {
        "POST /api/Shop/buyGold HTTP/1.1\nHost: 127.0.0.1\nx-photon-accesstoken: abc\nContent-Length: 5\n\nhello",
        "POST /api/Shop/buyGold HTTP/1.1\r\nx-photon-accesstoken: abc\nContent-Length: 5\r\n\nhello",
        "POST /api/Shop/buyGold HTTP/1.1\nx-photon-accesstoken: abc\r\nContent-Length: 5\n\r\nhello",
        "POST /api/Shop/buyGold HTTP/1.1\r\nx-photon-accesstoken: abc\r\nContent-Length: 5\r\nContent-Length: 5\r\n"
        "\r\nhello",
    };
    for (const std::string_view bytes : requests) {
        RequestReader reader;
        ASSERT_EQ(reader.Add(bytes), Progress::Whole) << bytes;
        const Server::HttpRequest request = reader.TakeRequest();
        EXPECT_EQ(request.path, "/api/Shop/buyGold") << bytes;
        EXPECT_EQ(request.token, "abc") << bytes;
        EXPECT_EQ(request.body, "hello") << bytes;
    }
}

TEST(RequestReader, DecodesThePathAndTellsAClientThatAwaitsLeaveToSendItsBody) {
    RequestReader get;
    // %2e%2e becomes two dots and stays in the path, so the reader decodes but does not resolve
    // it. The malformed %zz does no harm because it stands in the query, which is dropped.
    ASSERT_EQ(get.Add("GET /cdn/a%20b/%2e%2e?x=%zz HTTP/1.1\r\n\r\n"), Progress::Whole);
    EXPECT_EQ(get.TakeRequest().path, "/cdn/a b/..");

    RequestReader post;
    // The headers are complete but the two bytes of the body are not there, so the request stays
    // partial. The value of Expect is matched whatever its case.
    EXPECT_EQ(post.Add("POST /api/A/b HTTP/1.1\r\nExpect: 100-Continue\r\nContent-Length: 2\r\n\r\n"),
              Progress::Partial);
    EXPECT_TRUE(post.AwaitsContinue());
    EXPECT_EQ(post.Add("[]"), Progress::Whole);
}

TEST(RequestReader, RefusesWhatItCannotOrWillNotRead) {
    // With the slash before it, this makes a path of 202 characters.
    const std::string longPath(201, 'a');
    // Two lengths that differ are refused, whatever the case of their names, since the end of the
    // body would be in doubt. A length of 65'537, one more than 64 KiB, is refused from the
    // header, before any body arrives. The last request never ends its headers, so it must be
    // refused for size while still incomplete.
    const std::pair<std::string, int> cases[] = {
        {"GET /cdn/%4 HTTP/1.1\r\n\r\n", 400},
        {"GET cdn/x HTTP/1.1\r\n\r\n", 400},
        {"PRI * HTTP/2.0\r\n\r\n", 400},
        {"POST /a HTTP/1.1\r\nContent-Length: 12x\r\n\r\n", 400},
        {"POST /a HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 12\r\n\r\n[]", 400},
        {"POST /a HTTP/1.1\nContent-Length: 12\nHost: x\ncontent-length: 2\n\n[]", 400},
        {"POST /a HTTP/1.1\r\n folded\r\n\r\n", 400},
        {"POST /" + longPath + " HTTP/1.1\r\n\r\n", 404},
        {"POST /a HTTP/1.1\r\nContent-Length: 65537\r\n\r\n", 413},
        {"POST /a HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\n\r\n", 413},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
        {"GET /a HTTP/1.1\r\nX: " + std::string(20'000, 'x'), 431},
    };
    for (const auto& [bytes, status] : cases) {
        RequestReader reader;
        // One Add has to be enough: the reader must not wait for more bytes once the request
        // cannot be accepted.
        EXPECT_EQ(reader.Add(bytes), Progress::Refused) << bytes.substr(0, 60);
        EXPECT_EQ(reader.RefusalStatus(), status) << bytes.substr(0, 60);
    }
}

}  // namespace
}  // namespace Testing
