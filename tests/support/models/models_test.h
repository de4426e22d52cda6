#pragma once

#include "support/net/content_test.h"

namespace Testing {

/// The application with all the models hooked in, on a TestServer. It has no presents, and no post services.
class ModelsTest : public ContentTest {
protected:
    explicit ModelsTest(Server::Options serverOptions = TestServer::DefaultOptions());
    ~ModelsTest() override;

    /// Starts the application and runs the content pipeline, which loads the real sheets and opens every service.
    void OpenContent();

    /// Steps until every queued request has been answered.
    void WaitForReplies();
};

}  // namespace Testing
