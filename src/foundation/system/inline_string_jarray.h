#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/json.h"

/// A record field that holds a JSON array inside a text, parsed once. It is read from and written to JSON as that text.
template <class T>
class InlineStringJArray {
public:
    InlineStringJArray() = default;
    InlineStringJArray(std::string raw) { SetRawString(std::move(raw)); }
    InlineStringJArray(const char* raw) : InlineStringJArray(std::string(raw ? raw : "")) {}

    const std::string& RawString() const { return raw_; }
    operator const std::string&() const { return raw_; }

    /// Throws, changing nothing, when a text that is not empty is no array of T.
    void SetRawString(std::string raw) {
        array_ = raw.empty() ? std::vector<T>() : Engine::ParseJson<std::vector<T>>(raw);
        raw_ = std::move(raw);
    }

    int Count() const { return static_cast<int>(array_.size()); }

    /// The default of T outside the array.
    T operator[](int index) const { return Holds(index) ? array_[index] : T(); }

    /// Does nothing outside the array. The text is not rewritten.
    void Set(int index, T value) {
        if (Holds(index)) array_[index] = std::move(value);
    }

    /// The parsed array itself; empty for an empty text.
    std::vector<T>& ToArray() { return array_; }
    const std::vector<T>& ToArray() const { return array_; }

    void ReadJson(const Engine::Json& json) { SetRawString(Engine::FromJson<std::string>(json)); }
    Engine::Json WriteJson() const { return raw_; }

private:
    bool Holds(int index) const { return index >= 0 && index < Count(); }

    std::string raw_;
    std::vector<T> array_;
};
