#include "account/reply_codes.h"

#include "core/errors/except_handler.h"

namespace Program::Model::Service::Content {

void HandleOnlyCodes(std::initializer_list<Domain::Code::ApiCode> codes) {
    Implement::ExceptHandler::ClearHandledApiCodes();
    for (const auto code : codes) Implement::ExceptHandler::SetHandledApiCode(code);
}

}  // namespace Program::Model::Service::Content
