/*
 * Exercises encryption and Base64 against known output, by round trips and with input that must
 * fail. The fixture opens the cipher service before each test and closes it afterwards, and
 * captures the log so that warnings can be counted. The synchronous calls return an empty result
 * on failure, whereas jobs do the work on a thread and report through a callback.
 */
#include "core/cipher/cipher.h"

#include <gtest/gtest.h>

#include "foundation/system/build_config.h"
#include "platform/runtime/base64.h"
#include "support/platform/log_capture.h"

using namespace Engine;
using Ext::Async::CancellableSignal;
using Program::Core::Cipher;
using enum Cipher::Algorithm;

namespace {

class CipherTest : public testing::Test {
protected:
    CipherTest() { Cipher::Open(); }
    ~CipherTest() override { Cipher::Close(); }

    Testing::LogCapture log;
};

// Each is what `printf TEXT | openssl enc -aes-128-ecb -K 30313233343536373839616263646566 -a` prints.
TEST_F(CipherTest, SimpleAgreesWithTheOpensslCommand) {
    // The same sixteen bytes as the hexadecimal key in the command, 30 being '0' and 66 being 'f'.
    const ByteSpan key = AsBytes("0123456789abcdef");
    // Padding is always added: the empty text becomes one block of 16 bytes, and a text of exactly
    // 16 bytes becomes two.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "N3Ii4GGpJMWRzZwn6hY+1A=="},
        {R"({"code":100})", "J7xpDvbNM77RJDLyfFKNTQ=="},
        {"exactly 16 bytes", "bVkNGs0mq2CeFr4IQqd+YzdyIuBhqSTFkc2cJ+oWPtQ="},
    };

    for (const auto& [text, base64] : cases) {
        EXPECT_EQ(Base64::Encode(Cipher::Encrypt(Simple, AsBytes(text), {}, key).value()), base64);
        EXPECT_EQ(AsText(Cipher::Decrypt(Simple, Base64::Decode(base64), {}, key).value()), text);
    }
}

TEST_F(CipherTest, ThePresetsUseTheBuildsKeyUnlessGivenATransform) {
    const ByteSpan text = AsBytes("a message that is longer than one block");
    const std::string sharedKey = Ext::Build::BuildConfig::Load().cipherKey;
    EXPECT_EQ(Cipher::Encrypt(Simple, text), Cipher::Encrypt(Simple, text, {}, AsBytes(sharedKey)));

    for (Cipher::Algorithm preset : {Default, IV, Simple}) {
        EXPECT_EQ(AsText(Cipher::Decrypt(preset, Cipher::Encrypt(preset, text).value()).value()), AsText(text));
    }

    // A transform made from another key must be used for both directions, or the text would not
    // come back.
    const Aes other = Cipher::Create(Simple, Bytes(32, 7)).value();
    EXPECT_EQ(AsText(other.Decryptor().Run(Cipher::Encrypt(Simple, text, other.Encryptor()).value())), AsText(text));
}

TEST_F(CipherTest, WhatCannotBeDoneGivesNothingAndOneWarning) {
    Bytes badPadding = Cipher::Encrypt(Simple, Bytes(16, 17)).value();
    // The first block alone decrypts to sixteen bytes of 17. A padding length can be 16 at most,
    // so the block is refused although its size is right.
    badPadding.resize(16);

    for (const Bytes& input : {Bytes(15), Bytes(17), badPadding}) EXPECT_FALSE(Cipher::Decrypt(Simple, input));
    EXPECT_FALSE(Cipher::Encrypt(MaxNum, {}));
    EXPECT_FALSE(Cipher::Encrypt(Simple, {}, {}, AsBytes("short")));
    // Three failed decryptions and two failed encryptions, with one warning for each.
    EXPECT_EQ(log.Lines().size(), 5u);

    EXPECT_FALSE(Cipher::Create(MaxNum, Bytes(16)));
    // In turn: a length that is no multiple of four, padding in the middle, too much padding, and
    // a character outside the alphabet.
    for (const char* text : {"abc", "a=bc", "a===", "ab*d"}) EXPECT_THROW(Base64::Decode(text), ArgumentError) << text;
}

TEST_F(CipherTest, AJobCallsBackWithItsResultOrFailureButNotOnceCancelled) {
    int calls = 0;
    const auto count = [&](const auto&, const auto&) { ++calls; };
    // Waits for the worker thread before looking at the job. Progress must reach 1 even when the
    // job failed or was cancelled.
    const auto finish = [](const Shared<Cipher::Async>& job) {
        job->Thread().join();
        EXPECT_EQ(job->Progress(), 1);
        return job;
    };

    const auto sealed = finish(Cipher::EncryptAsync(Simple, nullptr, count, {'h', 'i'}));
    EXPECT_EQ(finish(Cipher::DecryptAsyncForBase64(Simple, nullptr, count, sealed->Result().value()))->Result(), "hi");
    EXPECT_TRUE(finish(Cipher::DecryptAsync(Simple, nullptr, count, Bytes(15)))->Except());
    EXPECT_TRUE(finish(Cipher::EncryptAsync(MaxNum, nullptr, count, {}))->Except());

    const auto cancelled = MakeShared<CancellableSignal>([] { return true; });
    EXPECT_FALSE(finish(Cipher::EncryptAsync(Simple, cancelled, count, {}))->Result());
    // Two successes and two failures called back; the cancelled job did not.
    EXPECT_EQ(calls, 4);
}

}  // namespace
