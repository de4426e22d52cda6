#include "support/models/models_test.h"

#include "content/model_hooks.h"
#include "net/api/api_invoke.h"
#include "net/contents/asset.h"
#include "net/http/http_client.h"

using namespace Program::Model::Service;

namespace Testing {

ModelsTest::ModelsTest(Server::Options serverOptions) : ContentTest(std::move(serverOptions)) {
    FillModelHooks();
}

ModelsTest::~ModelsTest() {
    Implement::ApiInvoke::GetHooks() = {};
}

void ModelsTest::OpenContent() {
    Start();
    CheckNetwork();
    if (!RunPipeline()) throw Engine::StateError("the content pipeline failed: " + Asset::GetDetailErrorLog());
}

void ModelsTest::WaitForReplies() {
    game.WaitUntil([] { return !Program::Core::Web::HttpClient::Work(); }, 10s, "the server's replies");
}

}  // namespace Testing
