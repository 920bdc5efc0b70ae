/*
 * Times reading and writing in the data folder, for plain text, encrypted text and the save tree's
 * own node files. The samples are generated before the clock starts, so the figures cover
 * encryption and file access but not the building of JSON. The plain and the encrypted trials
 * share three file names, so whichever wrote last decides what a read finds.
 */
#include "base/files/file_system.h"
#include "base/tasks/thread_pool.h"
#include "demos/save/log_time.h"
#include "demos/save/test_save_game.h"
#include "engine/core/environment.h"
#include "engine/core/slot.h"
#include "save/security/aes_encrypt.h"

namespace Rungs::Brask::SaveGameSystem::Examples {
namespace {

using namespace Security::SGAesEncrypt;

// A row ties a label to its file and the function that builds its text, so a further size needs
// only a further row.
constexpr struct {
    const char* size;
    const char* file;
    std::string (*generate)();
} kSamples[] = {{"Small", "smallJson.dat", TestSaveGame::GenerateSmallString},
                {"Big", "bigJson.dat", TestSaveGame::GenerateBigString},
                {"Huge", "hugeJson.dat", TestSaveGame::GenerateHugeString}};

constexpr int kFirstNodeId = 101;
// The last id for the sequential loop, which reads 10,101 - 101 + 1 = 10,001 files, but the
// excluded end for `ParallelFor`, which reads 10,000.
constexpr int kLastNodeId = 10'101;

void Write(const char* name, std::string_view bytes) {
    CurrentPlatform().GetFiles().Write(CurrentPlatform().DataFolder() / name, bytes);
}

// An empty optional becomes an `IoError`, which ends the trial that asked.
std::string Read(const std::string& name) {
    const Path file = CurrentPlatform().DataFolder() / name;
    std::optional<std::string> bytes = CurrentPlatform().GetFiles().Read(file);
    if (!bytes) throw IoError("Could not find file " + file.string());
    return std::move(*bytes);
}

// Node 101 is read from `n.101.dat`. The bytes are dropped, as only the time matters.
void ReadNodeFile(std::size_t nodeId) {
    Read("SaveGame/FileSplit/db.0/n." + std::to_string(nodeId) + ".dat");
}

}  // namespace

void TestSaveGame::TestWriteFile() {
    for (const auto& sample : kSamples) {
        const std::string text = sample.generate();
        LogTime(std::string("Write ") + sample.size + ": ", [&] { Write(sample.file, text); });
    }
}

void TestSaveGame::TestReadFile() {
    for (const auto& sample : kSamples)
        LogTime(std::string("Read ") + sample.size + ": ", [&] { Read(sample.file); });
}

void TestSaveGame::TestWriteFileWithEncrypt() {
    for (const auto& sample : kSamples) {
        const std::string text = sample.generate();
        LogTime(std::string("Write ") + sample.size + " Encrypt: ",
                [&] { Write(sample.file, EncryptString(text, filePassword)); });
    }
}

// Needs the files as `TestWriteFileWithEncrypt` left them, under the same `filePassword`.
// `TestReadFile` takes either kind, since it does not look at the bytes.
void TestSaveGame::TestReadFileWithDecrypt() {
    for (const auto& sample : kSamples) {
        LogTime(std::string("Read ") + sample.size + " Decrypt: ",
                [&] { DecryptString(Read(sample.file), filePassword); });
    }
}

// Writes both files itself, so it needs no earlier trial. Text and password are the same for both,
// so the times differ by the encoding: Base64 spends 4 characters on 3 bytes, which makes a longer
// file that must also be decoded.
void TestSaveGame::TestReadBinaryVsBase64() {
    constexpr int kPasses = 1000;
    const std::string text = GenerateSmallString();
    Write("base64.dat", EncryptString(text, filePassword));
    Write("binary.dat", EncryptStringToBytes(text, filePassword));
    LogTime("Base64: ", [this] {
        for (int pass = 0; pass < kPasses; ++pass) DecryptString(Read("base64.dat"), filePassword);
    });
    LogTime("Binary: ", [this] {
        for (int pass = 0; pass < kPasses; ++pass) DecryptBytes(Read("binary.dat"), filePassword);
    });
}

void TestSaveGame::TestReadFileNormal() {
    LogTime("Read file normal: ", [] {
        for (int nodeId = kFirstNodeId; nodeId <= kLastNodeId; ++nodeId) ReadNodeFile(nodeId);
    });
}

// A call of `ReadNodeFile` builds its own path and buffer, so parallel calls share no data of this
// file.
void TestSaveGame::TestReadFileParallel() {
    LogTime("Read file parallel: ",
            [] { Slot<ThreadPool>().ParallelFor(kFirstNodeId, kLastNodeId, ReadNodeFile); });
}

}  // namespace Rungs::Brask::SaveGameSystem::Examples
