#pragma once

#include <string_view>

#include "core/singleton/singleton.h"

namespace Program::Model::Domain::Asset {
struct NicknameValidateData;
}

namespace Program::Model::Service::Content {

/// Checks a nickname while it is typed; the server has the last word. An instance is one range of allowed characters.
/// Characters and lengths are UTF-16 units.
class NicknameValidator : public Core::ContentsSingleton<NicknameValidator> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    enum class ResultState { Ok, Empty, TooShort, TooLarge, InvalidFirstChar, InvalidChar, InvalidConsecutiveChar };

    struct Result {
        ResultState state = ResultState::Ok;
        char16_t failedReason = 0;  ///< The character at fault, if it is one.
    };

    /// The first range that holds a character decides for it.
    static Result IsValidNickname(std::string_view nickname);

    /// The limits of the length, both included.
    static int Min();
    static int Max();

    explicit NicknameValidator(Engine::Shared<Domain::Asset::NicknameValidateData> row) : assetModel_(std::move(row)) {}

    bool Contains(char16_t character) const;
    bool CanFirst() const;
    bool CanConsecutive() const;

private:
    Engine::Shared<Domain::Asset::NicknameValidateData> assetModel_;
};

}  // namespace Program::Model::Service::Content
