// Whatever the record files say, the tree can be read, changed and deleted, and what it writes opens again.
// Each line of the input is one record: the database's, then those of the nodes from 101 on.
#include "base/files/safe_files.h"
#include "base/text/strings.h"
#include "rx/register.h"
#include "save/register.h"
#include "save/security/aes_encrypt.h"
#include "save/security/pass_manager.h"
#include "save/storage/back_ends.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/test_engine.h"
#include "tools/fuzz/fuzz_target.h"

namespace Rungs {
namespace {

using namespace Brask::SaveGameSystem;

constexpr std::size_t kMostRecords = 5;
/// Records may refer to each other in a circle, so a walk needs an end of its own.
constexpr int kMostVisits = 100;

struct Rig {
    Rig() {
        engine.options.files = &disk;
        engine.options.dataFolder = "/data";
        engine.Launch([](TypeRegistry& types) {
            RegisterRx(types);
            RegisterSave(types);
        });
    }

    LogSink quiet{[](LogKind, std::string_view) {}};
    MemoryFileSystem disk;
    TestEngine engine;
};

/// Errors of ours are how bad content is meant to be reported.
template <class Action>
bool Survives(Action action) try {
    action();
    return true;
} catch (const Error&) {
    return false;
}

Database Open() {
    Database database("0", std::make_unique<StorageServices::StorageService_FileSplit>(
                               StorageServices::WriterTicks::Manual));
    database.OpenDatabase();
    return database;
}

void Visit(const SGContainer& container, int& visits) {
    for (const SGNode& node : container) {
        if (++visits > kMostVisits) return;
        if (node.GetNodeType() == NodeType::String) Survives([&] { node.GetDateTime(); });
        if (node.GetNodeType() > NodeType::String)
            Survives([&] { node.GetFloat(), node.GetBigInt(), node.GetDecimal(), node.GetInt(); });
        if (node.HasNodeId()) Survives([&] { Visit(node, visits), node.AddChildValue(1); });
    }
}

}  // namespace

void Fuzz(std::string_view input) {
    static Rig rig;
    const Path folder = "/data/SaveGame/FileSplit/db.0";
    RemoveTree(rig.disk, "/data/SaveGame");
    rig.disk.TakeOperations();
    const std::string password = Security::SgPassManager::GetOrCreateDbPassInFile(folder / "dbp.dat", "0");
    const std::vector<std::string> records = Split(input, '\n');
    for (std::size_t index = 0; index < std::min(records.size(), kMostRecords); ++index) {
        const std::string name = index == 0 ? "db.dat" : "n." + std::to_string(100 + index) + ".dat";
        rig.disk.Write(folder / name, Security::SGAesEncrypt::EncryptStringToBytes(records[index], password));
    }

    Database database;
    if (!Survives([&] { database = Open(); })) return;
    int visits = 0;
    Visit(database, visits);
    if (input.size() % 2 == 0) Survives([&] { database.DeleteAllChild(); });
    Survives([&] { database["new"]["child"].SetInt(1); });
    database["proof"].SetInt(7);
    database.CloseDatabase();
    Require(!database.HasChangesNeedWriteToStorage(), "every change can be written");
    Require(Open()["proof"].GetInt() == 7, "what was written opens again");
}

}  // namespace Rungs
