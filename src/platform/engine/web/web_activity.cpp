/*
 * One atomic counter for the process goes up with each object and down with its destruction.
 */
#include "platform/engine/web/web_activity.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<int> underWay;

}  // namespace

WebActivity::WebActivity() {
    ++underWay;
}

WebActivity::~WebActivity() {
    --underWay;
}

int WebActivity::Count() {
    return underWay;
}

}  // namespace Engine
