#include "foundation/models/model_exception.h"

namespace MVC {
namespace {

ModelException::Handler& CurrentHandler() {
    static ModelException::Handler handler;
    return handler;
}

std::string TextOf(const std::exception_ptr& except) {
    if (!except) return {};

    try {
        std::rethrow_exception(except);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "UNKNOWN";
    }
}

std::string Describe(const std::string& clazz, const std::string& function, const std::string& arguments,
                     const std::exception_ptr& except) {
    return Engine::Format("METHOD:{0}.{1}, EXCEPT:{2},\nSOURCE:{3}", clazz, function, TextOf(except), arguments);
}

}  // namespace

ModelException::ModelException(std::string clazz, std::string function, std::string arguments,
                               std::exception_ptr except)
    : Error(Describe(clazz, function, arguments, except)),
      clazz_(std::move(clazz)),
      function_(std::move(function)),
      arguments_(std::move(arguments)),
      except_(std::move(except)) {}

std::string ModelException::ToString() const {
    return Describe(clazz_, function_, arguments_, except_);
}

const ModelException::Handler& ModelException::ExceptHandler() {
    return CurrentHandler();
}

void ModelException::SetExceptHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

void ModelException::Report(std::string clazz, std::string function, std::string arguments) {
    ModelException error(std::move(clazz), std::move(function), std::move(arguments), std::current_exception());

    const Handler handler = CurrentHandler();
    if (!handler) throw error;
    handler(error);
}

}  // namespace MVC
