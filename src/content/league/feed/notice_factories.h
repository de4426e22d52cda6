#pragma once

#include <cstdint>
#include <optional>

#include "content/league/feed/league_feed.h"

namespace Program::Model::Service::Content {

/// Decides whether one kind of notice is due in the league feed, and makes it.
class NoticeFactory {
public:
    /// `infortance` is added to the notice's time, in milliseconds, so that the more important of two sorts first.
    explicit NoticeFactory(int64_t infortance) : infortance_(infortance) {}
    virtual ~NoticeFactory() = default;

    /// Null unless the notice is due.
    Engine::Shared<LeagueFeed> Create(const League& league);

protected:
    virtual bool IsValid() { return false; }
    virtual int64_t ObjectId() const { return -1; }
    virtual Engine::DateTime CreatedAt() const;
    virtual int64_t FeedId() const { return ObjectId(); }
    virtual std::optional<LeagueFeed::NoticeType> GetNoticeType() const { return {}; }

private:
    int64_t infortance_;
};

/// A welcome, for an empty feed.
class DefaultNoticeFactory : public NoticeFactory {
public:
    using NoticeFactory::NoticeFactory;

protected:
    bool IsValid() override { return LeagueFeed::IsNoFeed(); }
    int64_t ObjectId() const override { return LeagueFeed::DefaultNoticeId; }
    std::optional<LeagueFeed::NoticeType> GetNoticeType() const override { return LeagueFeed::NoticeType::Default; }
};

/// Many activity lines in a short time. It is dated at the newest line of the newest such run.
class FireceGameNoticeFactory : public NoticeFactory {
public:
    using NoticeFactory::NoticeFactory;

protected:
    bool IsValid() override;
    int64_t ObjectId() const override { return LeagueFeed::FireceGameNoticeId; }
    Engine::DateTime CreatedAt() const override { return createdAt_; }
    std::optional<LeagueFeed::NoticeType> GetNoticeType() const override { return LeagueFeed::NoticeType::FireceGame; }

private:
    Engine::DateTime createdAt_;  ///< Set by IsValid.
};

/// The player is in one of the places that are demoted.
class DemotionWaringNoticeFactory : public NoticeFactory {
public:
    using NoticeFactory::NoticeFactory;

protected:
    bool IsValid() override;
    int64_t ObjectId() const override { return LeagueFeed::DemotionWaringNoticeId; }
    std::optional<LeagueFeed::NoticeType> GetNoticeType() const override {
        return LeagueFeed::NoticeType::DemotionWaring;
    }
};

/// The season ends soon.
class TimeLimitNoticeFactory : public NoticeFactory {
public:
    using NoticeFactory::NoticeFactory;

protected:
    bool IsValid() override { return LeagueFeed::TimeLimitPhase() >= 0; }
    int64_t ObjectId() const override { return LeagueFeed::TimeLimitNoticeId; }
    std::optional<LeagueFeed::NoticeType> GetNoticeType() const override { return LeagueFeed::NoticeType::TimeLimit; }
};

}  // namespace Program::Model::Service::Content
