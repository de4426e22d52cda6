#pragma once

#include <cstdint>
#include <optional>

#include "foundation/time/term.h"

namespace Program::Model::Domain {

/// The period of a record or an entity, in milliseconds since the base time. An absent bound is no limit.
struct TimedRecord : Ext::ITiming {
    std::optional<int64_t> startAt;
    std::optional<int64_t> endAt;

    std::optional<int64_t> StartAt() const override { return startAt; }
    std::optional<int64_t> EndAt() const override { return endAt; }
};

}  // namespace Program::Model::Domain
