#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Ext::Quelt3D {

/// One entry of the preference store, with a type and a default. Despite the name it keeps nothing: every read and
/// write goes to the store, which it never saves.
class CachedValue {
public:
    const std::string& Key() const { return key_; }
    bool HasValue() const;
    /// Deletes the entry, so that the default is read again.
    void Clear() const;

protected:
    explicit CachedValue(std::string key) : key_(std::move(key)) {}

private:
    std::string key_;
};

class CachedInteger : public CachedValue {
public:
    explicit CachedInteger(std::string key, int defaultValue = 0)
        : CachedValue(std::move(key)), defaultValue_(defaultValue) {}

    int DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(int value) { defaultValue_ = value; }

    int Value() const;
    void SetValue(int value) const;
    operator int() const { return Value(); }

    bool Equals(int other) const { return Value() == other; }
    size_t GetHashCode() const { return std::hash<int>()(Value()); }
    std::string ToString() const;

private:
    int defaultValue_;
};

/// Stored as the integer 1 or 0; any other integer reads as true.
class CachedBoolean : public CachedInteger {
public:
    explicit CachedBoolean(std::string key, bool defaultValue = false) : CachedInteger(std::move(key), defaultValue) {}

    bool DefaultValue() const { return CachedInteger::DefaultValue() != 0; }
    void SetDefaultValue(bool value) { CachedInteger::SetDefaultValue(value); }

    bool Value() const { return CachedInteger::Value() != 0; }
    void SetValue(bool value) const { CachedInteger::SetValue(value); }
    operator bool() const { return Value(); }

    bool Equals(bool other) const { return Value() == other; }
    size_t GetHashCode() const { return std::hash<bool>()(Value()); }
    std::string ToString() const;
};

class CachedFloat : public CachedValue {
public:
    explicit CachedFloat(std::string key, float defaultValue = 0)
        : CachedValue(std::move(key)), defaultValue_(defaultValue) {}

    float DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(float value) { defaultValue_ = value; }

    float Value() const;
    void SetValue(float value) const;
    operator float() const { return Value(); }

    bool Equals(float other) const { return Value() == other; }
    size_t GetHashCode() const { return std::hash<float>()(Value()); }
    std::string ToString() const;

private:
    float defaultValue_;
};

/// The empty text stands for none. Once written, it is read instead of the default.
class CachedString : public CachedValue {
public:
    explicit CachedString(std::string key, std::string defaultValue = {})
        : CachedValue(std::move(key)), defaultValue_(std::move(defaultValue)) {}

    const std::string& DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(std::string value) { defaultValue_ = std::move(value); }

    std::string Value() const;
    void SetValue(std::string_view value) const;
    operator std::string() const { return Value(); }

    bool Equals(std::string_view other) const { return Value() == other; }
    size_t GetHashCode() const;
    std::string ToString() const { return Value(); }

private:
    std::string defaultValue_;
};

}  // namespace Ext::Quelt3D
