/*
 * Holds the state that advert platforms share, an on/off switch, a finish callback and a share
 * value, and leaves the start-up, the readiness check and the showing to the platform that derives
 * from it.
 */
#pragma once

#include "core/ads/ads.h"

namespace Program::Model::Service::Implement {

class Ads::BaseAds {
public:
    virtual ~BaseAds() = default;
    virtual void Dispose() {}

    /// While false, the platform is never ready.
    virtual bool UsePlatform() const { return usePlatform_; }
    virtual void SetUsePlatform(bool use) { usePlatform_ = use; }

    /// What the platform calls when a view has ended.
    virtual FinishCallback OnFinishHandle() const { return onFinish_; }
    // Set this before Initialize: ConcreteAds_Lovin copies the callback there and does not read it
    // again.
    virtual void SetOnFinishHandle(FinishCallback onFinish) { onFinish_ = std::move(onFinish); }

    virtual float SharePercent() const { return sharePercent_; }
    virtual void SetSharePercent(float share) { sharePercent_ = share; }

    virtual AdsPlatform Platform() const = 0;
    virtual std::string UserId() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual bool IsInitialized() const = 0;
    // Not const, because asking may also start a load, as it does in ConcreteAds_Lovin.
    virtual bool IsReady() = 0;
    virtual void Update() {}
    virtual bool IsLoading() const { return false; }
    virtual bool Initialize(const std::vector<std::string>& identifiers) = 0;
    /// Whether an advert started.
    virtual bool Show() = 0;

private:
    bool usePlatform_ = true;
    FinishCallback onFinish_;
    float sharePercent_ = 0;
};

}  // namespace Program::Model::Service::Implement
