#include "foundation/system/system_extension.h"

#include <mutex>

#include "platform/runtime/math.h"
#include "platform/runtime/random.h"
#include "platform/runtime/utf8.h"

namespace Ext::SystemExtension {
namespace {

Engine::Random& MainRandom() {
    static Engine::Random random;
    return random;
}

std::mutex randomSafeLock;

/// Only while holding `randomSafeLock`.
Engine::Random& SafeRandom() {
    static Engine::Random random;
    return random;
}

}  // namespace

void RandomSeed(int seed) {
    MainRandom() = Engine::Random(seed);
}

int RandomRange(int min, int max) {
    return MainRandom().Next(min, max);
}

double RandomValue() {
    return MainRandom().NextDouble();
}

void RandomSeedSafe(int seed) {
    const std::lock_guard held(randomSafeLock);
    SafeRandom() = Engine::Random(seed);
}

int RandomRangeSafe(int min, int max) {
    const std::lock_guard held(randomSafeLock);
    return SafeRandom().Next(min, max);
}

double RandomValueSafe() {
    const std::lock_guard held(randomSafeLock);
    return SafeRandom().NextDouble();
}

std::string ToStringSafe(Engine::FormatArgument obj) {
    return obj.Text();
}

int IndexOfSafe(Engine::FormatArgument data, Engine::FormatArgument keyword, bool inv) {
    const std::string within = (inv ? keyword : data).Text();
    const size_t at = within.find((inv ? data : keyword).Text());
    return at == within.npos ? -1 : Engine::Utf8::Length(std::string_view(within).substr(0, at));
}

bool ToFilter(Engine::FormatArgument data, Engine::FormatArgument keyword, Filter filter) {
    switch (filter) {
        case Filter::Contains: return IndexOfSafe(data, keyword) >= 0;
        case Filter::NotContains: return IndexOfSafe(data, keyword) < 0;
        case Filter::ContainsInv: return IndexOfSafe(data, keyword, true) >= 0;
        case Filter::NotContainsInv: return IndexOfSafe(data, keyword, true) < 0;
        case Filter::Equals: return data.Text() == keyword.Text();
        case Filter::NotEquals: return data.Text() != keyword.Text();
    }
    return false;
}

Channel::Channel(float value) : Channel(Engine::ToInt(value * 255)) {}

uint32_t ToHexRGB(Channel r, Channel g, Channel b) {
    return r.Byte() << 16 | g.Byte() << 8 | b.Byte();
}

uint32_t ToHexRGBA(Channel r, Channel g, Channel b, Channel a) {
    return ToHexRGB(r, g, b) << 8 | a.Byte();
}

}  // namespace Ext::SystemExtension
