#include "net/http/www_disposer.h"

#include <vector>

#include "platform/engine/web/web_request.h"

using namespace Engine;

namespace Program::Core::Web::Util::WWWDisposer {

namespace {

/// Never destroyed: a handler may still add to it while the process exits.
std::vector<Shared<WebRequest>>& Finished() {
    static auto* requests = new std::vector<Shared<WebRequest>>;
    return *requests;
}

}  // namespace

void Add(Shared<WebRequest> www) {
    Finished().push_back(std::move(www));
}

void Update() {
    Finished().clear();
}

}  // namespace Program::Core::Web::Util::WWWDisposer
