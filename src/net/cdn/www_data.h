#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/cdn/www_exception.h"
#include "net/cdn/www_path.h"

namespace Ext::Quelt3D::Cdn {

/// The state and result of one load, shared by all its handles. It ends once, in SetComplete or SetFailed, unless it
/// is shut down first.
class WWWFile::Data {
public:
    Data(ResourceType resourceType, Engine::Shared<Path> path, uint32_t options)
        : resourceType_(resourceType), path_(std::move(path)), options_(options) {}

    ResourceType GetResourceType() const { return resourceType_; }
    bool Done() const { return done_; }
    bool Succeed() const { return succeed_; }
    /// The load was abandoned; its steps stop at their next resumption.
    bool Shutdown() const { return shutdown_; }
    float Progress() const { return progress_; }
    /// The address that delivered the result; empty for the cache file.
    const std::string& EffectiveUri() const { return effectiveUri_; }

    uint32_t Options() const { return options_; }
    bool HasOption(uint32_t anyOf) const { return (options_ & anyOf) != 0; }
    bool IsUsingProgress() const { return HasOption(OPTION_PROGRESS); }

    const Engine::Shared<Path>& GetPath() const { return path_; }
    const std::string& Filename() const { return path_->Filename(); }
    const OptionalVersion& Version() const { return path_->Version(); }
    const std::string& VFilename() const { return path_->VFilename(); }
    std::string GetUri(Path::UriType type) const { return path_->GetUri(type); }
    std::vector<std::string> Uris() const { return path_->Uris(); }
    std::string FileInstalledUri() const { return path_->FileInstalledUri(); }

    // The result. Each view is null or absent unless there is a result of its kind.

    const Object& Raw() const { return raw_; }
    bool Loaded() const { return !std::holds_alternative<std::monostate>(raw_); }
    Engine::Shared<Engine::Bytes> Bytes() const;
    Engine::Shared<Engine::Texture> Texture() const;
    Engine::Shared<AssetBundle> Bundle() const;
    /// The texture or the bundle.
    std::shared_ptr<void> QueltObject() const;

    std::optional<std::string> Ascii() const;
    std::optional<std::string> Utf8() const;
    std::optional<std::string> Utf16() const;
    /// These two skip the length of a byte-order mark without looking at it.
    std::optional<std::string> Utf8WithoutBom() const;
    std::optional<std::string> Utf16WithoutBom() const;

    /// The result's weight in the memory cache, in bytes.
    int Size() const;

    // The failures so far, one for each source that was tried. A success drops them.

    bool Excepted() const { return !excepts_.empty(); }
    const std::vector<Engine::Shared<WWWException>>& Excepts() const { return excepts_; }
    Engine::Shared<WWWException> ExceptAtFirst() const { return Excepted() ? excepts_.front() : nullptr; }
    Engine::Shared<WWWException> ExceptAtLast() const { return Excepted() ? excepts_.back() : nullptr; }
    /// One line for each.
    std::string ToExceptString(bool detail) const;
    /// Empty when there is none.
    std::string ToExceptStringAtFirst(bool detail) const;
    std::string ToExceptStringAtLast(bool detail) const;

    // For the loader.

    void SetComplete(Object raw, std::string effectiveUri);
    void SetFailed();
    void SetProgress(float progress) { progress_ = progress; }
    void ModifyOptions(uint32_t options) { options_ = options; }
    /// False, and no change, once it is done.
    bool SetShutdown();
    /// Records the failure, and logs it as a warning.
    void PutExcept(const Engine::Shared<WWWException>& except, std::string at);

private:
    ResourceType resourceType_;
    bool done_ = false;
    bool succeed_ = false;
    bool shutdown_ = false;
    std::vector<Engine::Shared<WWWException>> excepts_;
    float progress_ = 0;
    Object raw_;
    Engine::Shared<Path> path_;
    std::string effectiveUri_;
    uint32_t options_;
};

}  // namespace Ext::Quelt3D::Cdn
