#pragma once

#include "support/core/application_test.h"
#include "support/server/test_server.h"

namespace Testing {

/// The application with its network check, CDN cache and content pipeline on a TestServer. The lists of content
/// services start empty: fill ContentsManager's hooks with those that the test needs.
class ContentTest : public ApplicationTest {
protected:
    explicit ContentTest(Server::Options serverOptions = TestServer::DefaultOptions());
    ~ContentTest() override;

    /// Runs the network check, which must succeed. Call Start first.
    void CheckNetwork();

    /// Runs the pipeline to its end, and tells whether that was a success.
    bool RunPipeline();

    TestServer server;
};

}  // namespace Testing
