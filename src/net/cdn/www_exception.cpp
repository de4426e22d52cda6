#include "net/cdn/www_exception.h"

#include "platform/runtime/class_name.h"
#include "platform/runtime/format.h"
#include "platform/runtime/utf8.h"

using namespace Engine;

namespace Ext::Quelt3D::Cdn {
namespace {

std::string ShortKindOf(const std::exception& caught) {
    if (typeid(caught) == typeid(Error) || typeid(caught) == typeid(std::exception)) return "E";
    return Utf8::Replace(ClassName(typeid(caught)), "Exception", "");
}

}  // namespace

WWWFile::WWWException::WWWException(std::string_view message) : Error(Format("WWWF:{0}", message)) {}

std::string WWWFile::WWWException::Message() const {
    return at_.empty() ? Summary() : Format("{0}, AT:{1}", Summary(), at_);
}

WWWFile::InvalidException::InvalidException() : WWWException("Invalid") {}

WWWFile::StorageException::StorageException(std::string_view message) : WWWException(Format("IO:{0}", message)) {}

WWWFile::BadLogicException::BadLogicException(std::string_view message)
    : WWWException(Format("BadLogic:{0}", message)) {}

WWWFile::UnhandledException::UnhandledException(const std::exception& caught, std::string_view tag)
    : WWWException(Format("Unhandled.{0}:{1}", ShortKindOf(caught), tag)) {}

}  // namespace Ext::Quelt3D::Cdn
