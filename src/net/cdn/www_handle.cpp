#include "net/cdn/www_handle.h"

#include "net/cdn/memory_cache.h"
#include "platform/engine/web/web_request.h"

using namespace Engine;

namespace Ext::Quelt3D::Cdn {

WWWFile::Handle::~Handle() {
    // Nobody can start this load any more, so nobody must wait for it.
    if (waitForStart_) Value()->SetShutdown();
}

bool WWWFile::Handle::Valid() const {
    return PoolDictionaryAutoObj::Valid() && !markAsCancelled_ && !Value()->Shutdown();
}

bool WWWFile::Handle::Start() {
    if (!std::exchange(waitForStart_, false)) return false;

    Push(shared_from_this(), waitForStartOrder_, LoadStep::File);
    return true;
}

void WWWFile::Handle::Cancel() {
    if (!Valid()) return;

    markAsCancelled_ = true;
    if (Value()->Done()) return;

    if (RefCount() == 1) Value()->SetShutdown();
    Dispose();
    CallBack();
}

void WWWFile::Handle::SetComplete(Object raw, std::string effectiveUri) {
    Value()->SetComplete(std::move(raw), std::move(effectiveUri));
    // By key, because a cancelled handle has left the cache while it goes on loading for others.
    MemoryCache::Weigh(Key(), Value());
    CallBack();
}

void WWWFile::Handle::SetFailed() {
    Value()->SetFailed();
    CallBack();
}

void WWWFile::Handle::PutExcept(const Shared<WWWException>& except, WebRequest* request, std::string at) {
    if (request) request->Abort();
    Value()->PutExcept(except, std::move(at));
}

void WWWFile::Handle::CallBack() {
    const OnResultCallback callback = std::move(callback_);
    callback(shared_from_this());
}

}  // namespace Ext::Quelt3D::Cdn
