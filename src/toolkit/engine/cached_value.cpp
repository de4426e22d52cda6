/*
 * Reads and writes typed entries of the preference store under each object's key. The default goes
 * along with every read, so changing it takes effect at once while the entry is unset.
 */
#include "toolkit/engine/cached_value.h"

#include "platform/engine/storage/preferences.h"
#include "platform/runtime/format.h"

namespace Ext::Quelt3D {

namespace Preferences = Engine::Preferences;

bool CachedValue::HasValue() const {
    return Preferences::Has(key_);
}

void CachedValue::Clear() const {
    Preferences::Delete(key_);
}

int CachedInteger::Value() const {
    return Preferences::GetInt(Key(), defaultValue_);
}

void CachedInteger::SetValue(int value) const {
    Preferences::SetInt(Key(), value);
}

std::string CachedInteger::ToString() const {
    return Engine::ToText(Value());
}

// Value is not virtual, so this override by name is what formats the bool instead of the stored
// integer.
std::string CachedBoolean::ToString() const {
    return Engine::ToText(Value());
}

float CachedFloat::Value() const {
    return Preferences::GetFloat(Key(), defaultValue_);
}

void CachedFloat::SetValue(float value) const {
    Preferences::SetFloat(Key(), value);
}

std::string CachedFloat::ToString() const {
    return Engine::ToText(Value());
}

std::string CachedString::Value() const {
    return Preferences::GetString(Key(), defaultValue_);
}

void CachedString::SetValue(std::string_view value) const {
    Preferences::SetString(Key(), value);
}

// The text is fetched once, so the test and the hash see the same value. The hash changes with the
// stored entry.
size_t CachedString::GetHashCode() const {
    const std::string text = Value();
    return text.empty() ? 0 : std::hash<std::string>()(text);
}

}  // namespace Ext::Quelt3D
