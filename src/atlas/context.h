#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "atlas/data.h"
#include "atlas/object.h"
#include "platform/runtime/shared.h"

namespace SpriteAtlas {

/// An atlas file, read up to a chosen level. Plain data that one thread at a time may use.
///
/// The Open functions throw ReadFailedException, or FileNotFoundException before reading starts. `objExtraData` is
/// handed to every object of the tree. `byteLength` and `strict` make no difference to files of version 0.1.x.
class Context {
public:
    /// Each level includes those before it.
    enum class ReadLevel { None, Header, ImagePack, SpriteResource, Object, All };

    using ObjectAllocator = std::function<std::unique_ptr<Object>()>;
    using ComponentAllocator = std::function<std::unique_ptr<Component>()>;

    ~Context() { Close(); }

    static Engine::Shared<Context> OpenFromFile(const std::string& path, const std::any& objExtraData = {},
                                                ReadLevel readLevel = ReadLevel::All, bool strict = true);
    static Engine::Shared<Context> OpenFromBytes(std::span<const uint8_t> bytes, const std::any& objExtraData = {},
                                                 ReadLevel readLevel = ReadLevel::All, bool strict = true);
    /// Reads from the reader's position, and leaves it after the last section read.
    static Engine::Shared<Context> OpenFromStream(BinaryReader* reader, int64_t byteLength,
                                                  const std::any& objExtraData, ReadLevel readLevel, bool strict);
    static Engine::Shared<Context> OpenSimpleHeader(BinaryReader* reader, int64_t byteLength, bool strict);

    void Open(BinaryReader* reader, int64_t byteLength, const std::any& objExtraData, ReadLevel readLevel, bool strict);
    void Close();

    bool IsOpened() const { return data_ != nullptr; }
    /// Null while closed.
    const Engine::Shared<Data>& GetData() const { return data_; }
    Object* Root() const { return data_ ? data_->Root.get() : nullptr; }

    // The Get functions give null, and the Find functions -1, for what is not there.

    std::span<const Data::ImagePack> GetImagePacks() const;
    int ImagePackCount() const { return static_cast<int>(GetImagePacks().size()); }
    const Data::ImagePack* GetImagePack(int index) const;
    int FindImagePack(std::string_view packName) const;

    std::span<const Data::SpriteResource> GetSpriteResources() const;
    int SpriteResourceCount() const { return static_cast<int>(GetSpriteResources().size()); }
    const Data::SpriteResource* GetSpriteResource(int index) const;
    int FindSpriteResource(std::string_view spriteName) const;
    int FindSpriteResource(std::string_view spriteName, std::string_view packName) const;

    // The factories are process-wide and unguarded: set them up before any read starts.

    /// Registers the nine components of components.h.
    static void Mount();
    static void Unmount();

    /// Ignores a type outside 0..31; throws when the type is taken.
    static void AddComponentAllocator(int type, ComponentAllocator allocator);

    template <class T>
    static void AddComponentAllocator(int type) {
        AddComponentAllocator(type, [] { return std::make_unique<T>(); });
    }

    static void RemoveComponentAllocator(int type);
    static void ClearComponentAllocators();
    static ComponentAllocator GetComponentAllocator(int type);

    /// An empty one restores plain objects.
    static void SetObjectAllocator(ObjectAllocator objAllocator);
    static std::unique_ptr<Object> AllocObject();

private:
    Engine::Shared<Data> data_;
};

}  // namespace SpriteAtlas
