/*
 * Checks a nickname against length limits from the settings and a table of character ranges.
 * IsValidNickname converts the text to UTF-16, tests the length, then walks the characters and
 * stops at the first failure. Each character is judged by the range that CheckCharacter finds for
 * it.
 */
#include "account/nickname/nickname_validator.h"

#include <algorithm>
#include <vector>

#include "content/settings/config.h"
#include "foundation/models/model.h"
#include "net/records/account_data.h"
#include "platform/runtime/utf8.h"

namespace Program::Model::Service::Content {

namespace {

constexpr int64_t CONFIG_SHORTEST = 1;
constexpr int64_t CONFIG_LONGEST = 2;

}  // namespace

class NicknameValidator::_Singleton : public ISingleton {
public:
    // In the order of the table, which matters where ranges overlap.
    std::vector<NicknameValidator> validators;
    const int min = Config::GetInteger(CONFIG_SHORTEST, 2);
    const int max = Config::GetInteger(CONFIG_LONGEST, 12);

    void OpenSingleton() override {
        for (const auto& row : MVC::Model<int64_t, Domain::Asset::NicknameValidateData>::Values()) {
            validators.emplace_back(row);
        }
    }

    ResultState CheckCharacter(std::u16string_view text, size_t position) const {
        const char16_t character = text[position];
        // Only the first match is asked for its permissions; a later range that also holds the
        // character cannot relax them.
        const auto range = std::ranges::find_if(validators, [&](const auto& one) { return one.Contains(character); });

        if (range == validators.end()) return ResultState::InvalidChar;
        // Returns here for the first character, which has no predecessor for the repeat test
        // below.
        if (position == 0) return range->CanFirst() ? ResultState::Ok : ResultState::InvalidFirstChar;

        // Only direct neighbours count: "aa" repeats, "aba" does not.
        const bool repeats = character != 0 && character == text[position - 1];
        return repeats && !range->CanConsecutive() ? ResultState::InvalidConsecutiveChar : ResultState::Ok;
    }
};

Engine::Shared<Core::ISingleton> NicknameValidator::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

NicknameValidator::Result NicknameValidator::IsValidNickname(std::string_view nickname) {
    const _Singleton& rules = Singleton();
    const std::u16string text = Engine::Utf8::ToUtf16(nickname);

    // Length goes first, so a single forbidden character is reported as TooShort when the minimum
    // is 2. A character outside the basic plane counts as two units, and each half needs a range
    // that holds it.
    if (text.empty()) return {ResultState::Empty};
    if (std::ssize(text) < rules.min) return {ResultState::TooShort};
    if (std::ssize(text) > rules.max) return {ResultState::TooLarge};

    for (size_t position = 0; position < text.size(); ++position) {
        const ResultState state = rules.CheckCharacter(text, position);
        if (state != ResultState::Ok) return {state, text[position]};
    }
    return {ResultState::Ok};
}

int NicknameValidator::Min() {
    return Singleton().min;
}

int NicknameValidator::Max() {
    return Singleton().max;
}

bool NicknameValidator::Contains(char16_t character) const {
    return assetModel_->min <= character && character <= assetModel_->max;
}

bool NicknameValidator::CanFirst() const {
    // Any value other than 1 means no.
    return assetModel_->first == 1;
}

bool NicknameValidator::CanConsecutive() const {
    return assetModel_->consecutive == 1;
}

}  // namespace Program::Model::Service::Content
