#include "platform/runtime/class_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/runtime/utf8.h"

namespace Engine {
namespace {

std::string Demangle(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Utf8::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}

}  // namespace

std::string ClassName(const std::type_info& type) {
    std::string name;
    int templateDepth = 0;
    for (char c : Demangle(type)) {
        if (c == '<' || c == '>') {
            templateDepth += c == '<' ? 1 : -1;
        } else if (templateDepth == 0 && c == ':') {
            name.clear();
        } else if (templateDepth == 0) {
            name += c;
        }
    }
    return name;
}

std::string FullClassName(const std::type_info& type) {
    return Utf8::Replace(Demangle(type), "::", ".");
}

}  // namespace Engine
