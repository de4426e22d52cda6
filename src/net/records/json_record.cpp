/*
 * Gives every record its default log text by passing it to IgnoreErrors::ToString.
 */
#include "net/records/json_record.h"

#include "foundation/system/ignore_errors.h"

namespace Program::Model::Domain {

std::string JsonRecord::ToString() const {
    return IgnoreErrors::ToString(*this);
}

}  // namespace Program::Model::Domain
