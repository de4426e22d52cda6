#pragma once

#include <string>

#include "platform/runtime/json.h"

/// JSON writing for text forms in logs: a member that cannot be written is left out.
namespace IgnoreErrors {

const Engine::JsonSettings& Settings();

/// The message of the error that this thread ignored last; empty before the first.
const std::string& LastError();

template <class Record>
std::string ToString(const Record& record, Engine::JsonLayout layout = Engine::JsonLayout::Indented) {
    return Engine::ToJsonText(record, layout, Settings());
}

}  // namespace IgnoreErrors
