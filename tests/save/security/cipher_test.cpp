/*
 * Checks the save system's cipher calls, settings and password store against the independent
 * helpers of SaveTest. Values enciphered on one side are deciphered on the other, so a mistake
 * made alike in both directions of the save system still shows. Restart separates what was stored
 * from what was merely remembered.
 */
#include "engine/core/environment.h"
#include "platform/preference_store.h"
#include "save/security/aes_encrypt.h"
#include "save/security/pass_manager.h"
#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem::Security {
namespace {

using namespace SGAesEncrypt;
using CipherTest = SaveTest;

TEST_F(CipherTest, TextKeysArePaddedCutAndMadeAscii) {
    // A key ends up as exactly 32 bytes. The two UTF-8 bytes of "é" become a single "?", so "kéy"
    // is 3 characters and 29 spaces, and anything past the 32nd is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"kéy", "k?y" + std::string(29, ' ')}, {std::string(32, 'k') + "ignored", std::string(32, 'k')}};
    for (const auto& [text, bytes] : cases) {
        const std::string cipher = Encipher("héllo", bytes);
        EXPECT_EQ(EncryptStringToBytes("héllo", text), cipher);
        EXPECT_EQ(Unbase64(EncryptString("héllo", CreateEncryptor(KeyBytes{bytes}))), cipher);
        EXPECT_EQ(DecryptString(ToBase64(cipher), text), "héllo");
        // Deciphering -2 on its own pins the layout to four bytes, lowest first. A round trip
        // alone would also pass with another byte order.
        EXPECT_EQ(Decipher(EncryptInt(-2, text), bytes), "\xFE\xFF\xFF\xFF");
        EXPECT_EQ(DecryptInt(EncryptInt(INT32_MIN + 258, text), text), INT32_MIN + 258);
    }
}

TEST_F(CipherTest, EmptyAndBadInput) {
    EXPECT_EQ(EncryptString("", "key") + DecryptString("", "key") + DecryptBytesToString("", "key"), "");
    // Empty bytes still encipher to one whole block of padding, whereas empty text stays empty.
    EXPECT_EQ(EncryptBytes("", "key").size(), 16U);
    EXPECT_FAILS(DecryptBytes("", "key"), "CipherBytes null!");
    EXPECT_FAILS(EncryptBytes(std::nullopt, "key"), "PlainBytes null!");
    EXPECT_FAILS(EncryptString("a", ""), "Key cannot null or empty");
    // Raw key bytes must have the full length already; only text keys are padded.
    EXPECT_FAILS(EncryptString("a", KeyBytes{std::string(16, 'k')}), "Key must have a length of 32");
    EXPECT_FAILS(SgPassManager::GetOrCreateDbPassInFile("", "0"), "File path cannot empty!");
    EXPECT_FAILS(SgPassManager::GetOrCreateDbPassInFile("dbp.dat", "0"), "Directory path cannot empty!");
}

TEST_F(CipherTest, TheSettingsComeFromTheAsset) {
    WriteAsset("Settings/SaveSettings.json", R"({"m_defaultIV": "short", "pF": "a{0}b{0}c{0}"})");
    Restart();
    EXPECT_EQ(GetIV(), "short           ");
    EXPECT_EQ(SgPassManager::GetP("7"), "a7b7c7");
}

TEST_F(CipherTest, BadSettingsFailTheOpeningAndSpareTheFolder) {
    // Puts a real save on the disk under good settings, so that there is something to spare.
    Open()["a"].SetInt(1);
    const auto before = Files("/data/SaveGame");
    WriteAsset("Settings/SaveSettings.json", R"({"m_defaultIV": "", "pF": "key"})");
    Restart();
    // An empty IV is refused, although a short one is padded. The settings are at fault here and
    // not the save, so the folder must not be set aside as damaged.
    EXPECT_FAILS(Open(), "Default IV không được để trống");
    EXPECT_EQ(Files("/data/SaveGame"), before);
}

TEST_F(CipherTest, APasswordIsMadeOnceAndKeptEnciphered) {
    const std::string inFile = SgPassManager::GetOrCreateDbPassInFile(Folder() / "dbp.dat", "0");
    const std::string inPreferences = SgPassManager::GetOrCreateDbPassInPreferences("0");
    EXPECT_NE(inFile, inPreferences);
    EXPECT_THAT(inFile, testing::MatchesRegex("[a-zA-Z0-9!@#$%^&*()]{32}"));

    Restart();
    EXPECT_EQ(Password(), inFile);
    EXPECT_EQ(SgPassManager::GetOrCreateDbPassInPreferences("0"), inPreferences);
    const std::string key = SgPassManager::GetP("0");
    // The preference's name is enciphered with the same key as its value, so both must be worked
    // out to find the password.
    EXPECT_EQ(Decipher(Unbase64(Preferences().GetString(EncryptString("sg.pass_manager.db.0", key))), key),
              inPreferences);
}

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem::Security
