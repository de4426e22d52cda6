#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/date_time.h"

namespace Ext {

/// A period that includes both its ends. The offsets move the ends that are set.
class Term {
public:
    /// Without bounds.
    Term() = default;
    Term(Engine::DateTime startAt, Engine::DateTime endAt, int clientStartOffsetSeconds = 0,
         int clientEndOffsetSeconds = 0);
    Term(std::optional<int64_t> startAt, std::optional<int64_t> endAt, int clientStartOffsetSeconds = 0,
         int clientEndOffsetSeconds = 0);

    /// The least calendar time leaves its end unset.
    void Set(Engine::DateTime startAt, Engine::DateTime endAt, int clientStartOffsetSeconds = 0,
             int clientEndOffsetSeconds = 0);
    /// Milliseconds since the base time. Only an absent time leaves its end unset; 0 is the base time.
    void Set(std::optional<int64_t> startAt, std::optional<int64_t> endAt, int clientStartOffsetSeconds = 0,
             int clientEndOffsetSeconds = 0);

    Engine::DateTime StartAt() const { return startAt_; }
    Engine::DateTime EndAt() const { return endAt_; }
    /// In seconds, despite the names.
    int ClientStartOffsetMinute() const { return clientStartOffsetSeconds_; }
    int ClientEndOffsetMinute() const { return clientEndOffsetSeconds_; }

    bool IsFuture(Engine::DateTime date) const { return date < startAt_; }
    bool IsOld(Engine::DateTime date) const { return endAt_ < date; }
    bool Contains(Engine::DateTime date) const { return !IsFuture(date) && !IsOld(date); }
    /// Whether at least one end is set.
    bool IsValid() const;

    std::string ToString() const;

private:
    Engine::DateTime startAt_ = Engine::DateTime::MinValue();
    Engine::DateTime endAt_ = Engine::DateTime::MaxValue();
    int clientStartOffsetSeconds_ = 0;
    int clientEndOffsetSeconds_ = 0;
};

/// Something that holds for a period. The times are milliseconds since the base time; an absent one is no bound.
class ITiming {
public:
    virtual ~ITiming() = default;

    virtual std::optional<int64_t> StartAt() const = 0;
    virtual std::optional<int64_t> EndAt() const = 0;
};

namespace ITimingExtension {

Term ToTerm(const ITiming& timing, int clientStartOffsetSeconds = 0, int clientEndOffsetSeconds = 0);

}  // namespace ITimingExtension

}  // namespace Ext
