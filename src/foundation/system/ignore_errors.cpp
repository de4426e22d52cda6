#include "foundation/system/ignore_errors.h"

namespace IgnoreErrors {
namespace {

thread_local std::string lastError;

}  // namespace

const Engine::JsonSettings& Settings() {
    static const Engine::JsonSettings settings{
        .onError = [](const std::exception& error) { lastError = error.what(); }};
    return settings;
}

const std::string& LastError() {
    return lastError;
}

}  // namespace IgnoreErrors
