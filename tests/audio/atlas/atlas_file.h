/*
 * Builds atlas files in memory, piece by piece, for the tests of the reader and the loader. Calls
 * are chained in the order in which the reader expects the fields, so a test can stop anywhere or
 * put in a wrong number. Header gives the common beginning, and Sample a whole file with
 * deliberate gaps.
 */
#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "atlas/geometry.h"

namespace Testing {

/// Writes atlas files by hand; the game has no writer.
struct AtlasFile {
    std::vector<uint8_t> bytes;

    // Writes each value as it lies in memory, so its type sets the width: a plain 2 takes four
    // bytes, an int64_t eight.
    template <class... Values>
    AtlasFile& Put(Values... values) {
        (Append(&values, sizeof values), ...);
        return *this;
    }

    // The length goes first, seven bits to a byte, lowest first. A text of 200 bytes is led by C8
    // 01; two bytes suffice up to 16383.
    AtlasFile& Text(std::string_view text) {
        if (text.size() >= 0x80) Put(static_cast<uint8_t>(text.size() | 0x80));
        Put(static_cast<uint8_t>(text.size() >= 0x80 ? text.size() >> 7 : text.size()));
        return Append(text.data(), text.size());
    }

    AtlasFile& Append(const void* data, size_t size) {
        const auto* first = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
        return *this;
    }

    static AtlasFile Header(int major = 0, int minor = 1) {
        return AtlasFile().Put(major, minor, 7, 1136.0f, 640.0f, int64_t{0}, int64_t{0});
    }

    /// The packs "broken" and "keys" (which holds `picture`), four sprites and a small tree.
    static AtlasFile Sample(const std::vector<uint8_t>& picture) {
        using SpriteAtlas::RectI;
        AtlasFile file = Header().Put(2);
        file.Text("broken").Put(3).Append("???", 3).Put(0, 1, 1);
        file.Text("keys").Put(static_cast<int>(picture.size())).Append(picture.data(), picture.size()).Put(16, 2, 0, 2);

        const int64_t spritesAt = std::ssize(file.bytes);
        // Three ints and two floats take 20 bytes, so this fills the header's first 64-bit field
        // with the place of the sprite table.
        std::memcpy(&file.bytes[20], &spritesAt, sizeof spritesAt);
        file.Put(4);
        file.Text("key").Text("keys").Put(RectI{10, 20, 74, 84}, RectI{2, 3, 4, 5}, RectI{});
        file.Text("key").Text("broken").Put(RectI{0, 0, 4, 4}, RectI{}, RectI{});
        file.Text("outside").Text("keys").Put(RectI{0, 0, 500, 500}, RectI{}, RectI{});
        file.Text("stray").Text("nowhere").Put(RectI{0, 0, 4, 4}, RectI{}, RectI{});

        file.Text("root").Put(2);
        // A component starts with its size and its kind. The reader does not know kind 9 and skips
        // the five bytes.
        file.Put(5, 9).Append("skip!", 5);
        // The size is wrong on purpose: a known kind is read field by field.
        file.Put(999, 12).Text("icon").Put(0.0f, 0.0f, 10.0f, 20.0f, 0);
        file.Put(2);
        file.Text("a").Put(0, 0);
        // The text ends in a lone byte that is not valid UTF-8.
        file.Text("b").Put(1).Put(0, 3).Text("icon").Text(std::string(199, 'x') + '\xe9').Put(1);
        file.Text("a leaf with a long tag").Put(1).Put(0, 1).Text("").Put(2, 5, 6).Put(0);
        return file;
    }
};

}  // namespace Testing
