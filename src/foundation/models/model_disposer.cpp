#include "foundation/models/model_disposer.h"

#include <utility>

namespace MVC {
namespace {

bool isWork = false;

ModelDisposer::CallbackMap& Callbacks() {
    static ModelDisposer::CallbackMap callbacks;
    return callbacks;
}

struct WorkScope {
    WorkScope() { isWork = true; }
    ~WorkScope() { isWork = false; }
};

}  // namespace

void ModelDisposer::Regist(std::type_index type, Callback callback) {
    Callbacks().Add(type, std::move(callback));
}

void ModelDisposer::Unregist(std::type_index type) {
    Callbacks().Remove(type);
}

void ModelDisposer::CloseAll() {
    const WorkScope scope;

    for (const auto& [type, close] : Callbacks().Pairs().ToVector()) {
        Unregist(type);
        if (close) close();
    }
}

bool ModelDisposer::IsWork() {
    return isWork;
}

const ModelDisposer::CallbackMap& ModelDisposer::DisposeMap() {
    return Callbacks();
}

}  // namespace MVC
