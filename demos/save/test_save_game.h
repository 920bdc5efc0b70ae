#pragma once

#include <string>

#include "engine/core/component.h"

namespace Rungs::Brask::SaveGameSystem::Examples {

/// Shows the save tree at work, and times it and what it is built on. Each operation logs its milliseconds.
class TestSaveGame final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnFirstFrame() override;

    // On the default database.
    void Login();
    void Logout();
    void TestSaveGame10kKey_1File();
    void TestSaveGame100kKey_10kFile();
    void TestSaveGame10kKey_10kFile();
    void TestSet100Level();
    void TestGet100Level();
    /// These three work on 10,000 levels.
    void TestSet1000Level();
    void TestGet1000Level();
    void TestInitialize1000Level();
    void TestMultiThreadReadWrite();
    void TestBigValue();
    Routine WaitTask();

    // On files in the data folder. A read throws `IoError` when the matching write has not run.
    void TestWriteFile();
    void TestReadFile();
    void TestWriteFileWithEncrypt();
    void TestReadFileWithDecrypt();
    void TestReadBinaryVsBase64();
    /// These two read the first 10,000 node files of the default database; the first, one more.
    void TestReadFileNormal();
    void TestReadFileParallel();

    // In memory.
    void TestEncryptTypePerformance();
    void TestBase64Performance();
    void TestJsonPerformance();
    /// Short keys against long ones.
    void TestKeyDaiNgan();
    void TestKeyDaiNgan2();
    void TestKeyDaiNgan3();

    /// JSON of a thousand, a hundred thousand and a million texts.
    static std::string GenerateSmallString();
    static std::string GenerateBigString();
    static std::string GenerateHugeString();

private:
    std::string cipherPassword;
    std::string filePassword;
};

}  // namespace Rungs::Brask::SaveGameSystem::Examples
