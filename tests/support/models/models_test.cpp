#include "support/models/models_test.h"

#include "account/store/iap/managed_store_controller.h"
#include "content/model_hooks.h"
#include "net/api/api_invoke.h"
#include "net/contents/asset.h"
#include "net/http/http_client.h"
#include "platform/services/phone_store.h"

using namespace Program::Model::Service;

namespace Testing {

ModelsTest::ModelsTest(Server::Options serverOptions) : ContentTest(std::move(serverOptions)) {
    FillModelHooks();
}

ModelsTest::~ModelsTest() {
    Implement::ApiInvoke::GetHooks() = {};

    // The phone's store opens once in a run, and each test is a run of its own.
    Ext::Quelt3D::Iap::ManagedStoreController::Forget();
    Engine::PhoneStore::Replace(nullptr);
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
