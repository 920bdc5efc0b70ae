/*
 * Gives the save tests an engine on an in-memory disk and a second way to read and write what the
 * save system stores. Reading goes from Files to StoredRecords, which takes the password out of
 * `dbp.dat` and deciphers the record files with it. PlantRecords goes the other way and lays down
 * a folder for the save system to open. Both directions meet in Aes, so its cipher mode, IV and
 * password key must agree with the save system's.
 */
#include "tests/save/save_test.h"

#include <openssl/evp.h>

#include "base/files/safe_files.h"
#include "rx/register.h"
#include "save/register.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

constexpr std::string_view kIv = "tr_pa_wule_fax39";
constexpr std::string_view kPasswordKey = "rungs0save-folder0pass-key0v1.00";

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Padding adds 1 to 16 bytes, so 16 spare ones are enough: 5 bytes grow to 16, and 16 grow to 32.
// The key must hold 32 bytes, since only its pointer reaches the library. Bytes that do not end in
// valid padding give "torn" rather than an error, so a comparison of records fails and shows that
// word.
std::string Aes(std::string_view input, std::string_view key, bool encrypt) {
    std::vector<unsigned char> output(input.size() + 16);
    int body = 0;
    int tail = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit(context, EVP_aes_256_cbc(), Bytes(key), Bytes(kIv), encrypt);
    EVP_CipherUpdate(context, output.data(), &body, Bytes(input), static_cast<int>(input.size()));
    const bool whole = EVP_CipherFinal(context, output.data() + body, &tail) == 1;
    EVP_CIPHER_CTX_free(context);
    return whole ? std::string(output.begin(), output.begin() + body + tail) : "torn";
}

}  // namespace

SaveTest::SaveTest() {
    options.files = &disk;
    options.dataFolder = "/data";
}

void SaveTest::Register(TypeRegistry& types) {
    RegisterRx(types);
    RegisterSave(types);
}

void SaveTest::Tick(const Database& database, int count) {
    auto& service = dynamic_cast<StorageServices::FileStorageService&>(database.GetStorageService());
    for (int tick = 0; tick < count; ++tick) service.Tick();
}

Path SaveTest::Folder(std::string_view layout) const {
    return options.dataFolder / "SaveGame" / layout / "db.0";
}

std::map<Path, std::string> SaveTest::Files(const Path& folder) {
    std::map<Path, std::string> found;
    for (const std::string& name : disk.List(folder)) {
        if (disk.Stat(folder / name)->isFolder) {
            found.merge(Files(folder / name));
        } else {
            found[folder / name] = *disk.Read(folder / name);
        }
    }
    return found;
}

std::vector<std::string> SaveTest::TakeTouchedFiles() {
    std::vector<std::string> names;
    for (const auto& [kind, path] : disk.TakeOperations()) {
        const bool touches = kind == FileOperation::Kind::Rename || kind == FileOperation::Kind::Remove;
        // A temporary such as `db.dat.tmp` has the extension `.tmp` and is not counted.
        if (touches && path.extension() == ".dat") names.push_back(path.stem());
    }
    return names;
}

std::string SaveTest::Password(std::string_view layout) {
    return Decipher(Unbase64(disk.Read(Folder(layout) / "dbp.dat").value()), kPasswordKey);
}

std::string SaveTest::Decipher(std::string_view bytes, std::string_view key) {
    return Aes(bytes, key, false);
}

std::string SaveTest::Encipher(std::string_view text, std::string_view key) {
    return Aes(text, key, true);
}

std::string SaveTest::Unbase64(std::string_view text) {
    std::vector<unsigned char> bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), Bytes(text), static_cast<int>(text.size()));
    // The decoder makes 3 bytes of every 4 characters and counts padding as zero bytes: "YQ=="
    // gives 3, and taking off the two signs leaves 1. Malformed text gives -1, which ends as an
    // empty string.
    return {bytes.begin(), bytes.begin() + std::max<std::ptrdiff_t>(0, size - std::ranges::count(text, '='))};
}

Records SaveTest::StoredRecords() {
    Records records;
    for (const auto& [file, bytes] : Files(Folder())) {
        if (file.extension() == ".dat" && file.stem() != "dbp")
            records[file.stem()] = Decipher(bytes, Password());
    }
    return records;
}

void SaveTest::PlantRecords(const Records& records) {
    constexpr std::string_view kPassword = "Written(by)another#program123456";
    unsigned char passwordText[65];
    // The 32 password bytes become 48 with cipher padding, then 64 characters and a closing zero,
    // which fills the array exactly.
    EVP_EncodeBlock(passwordText, Bytes(Encipher(kPassword, kPasswordKey)), 48);

    // Removing the parent also clears copies that an earlier round set aside next to the folder.
    RemoveTree(disk, Folder().parent_path());
    CreateFolders(disk, Folder());
    ReplaceFile(disk, Folder() / "dbp.dat", reinterpret_cast<const char*>(passwordText));
    for (const auto& [name, text] : records)
        ReplaceFile(disk, Folder() / (name + ".dat"), Encipher(text, kPassword));
}

}  // namespace Rungs::Brask::SaveGameSystem
