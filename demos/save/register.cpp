/*
 * Registers `TestSaveGame` and its operations, so that each can be picked by a string. The strings
 * match the C++ names but are not tied to them: after renaming a method, its old string still
 * leads to it until the string is changed too. The overrides `Fields` and `OnFirstFrame` and the
 * static text generators are left out, as they are not operations to pick.
 */
#include "demos/save/register.h"

#include "demos/save/test_save_game.h"
#include "engine/essentials.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterSaveDemos(TypeRegistry& types) {
    using Brask::SaveGameSystem::Examples::TestSaveGame;
    // The operations are given as member pointers, except `WaitTask`. That one returns a
    // `Routine`, which has to be passed to `StartRoutine` on the same component, so a small lambda
    // does both.
    types.Add<TestSaveGame>("TestSaveGame")
        .Method("Login", &TestSaveGame::Login)
        .Method("Logout", &TestSaveGame::Logout)
        .Method("TestSaveGame10kKey_1File", &TestSaveGame::TestSaveGame10kKey_1File)
        .Method("TestSaveGame100kKey_10kFile", &TestSaveGame::TestSaveGame100kKey_10kFile)
        .Method("TestSaveGame10kKey_10kFile", &TestSaveGame::TestSaveGame10kKey_10kFile)
        .Method("TestSet100Level", &TestSaveGame::TestSet100Level)
        .Method("TestGet100Level", &TestSaveGame::TestGet100Level)
        .Method("TestSet1000Level", &TestSaveGame::TestSet1000Level)
        .Method("TestGet1000Level", &TestSaveGame::TestGet1000Level)
        .Method("TestInitialize1000Level", &TestSaveGame::TestInitialize1000Level)
        .Method("TestMultiThreadReadWrite", &TestSaveGame::TestMultiThreadReadWrite)
        .Method("TestBigValue", &TestSaveGame::TestBigValue)
        .Method("WaitTask", [](TestSaveGame& demo) { demo.StartRoutine(demo.WaitTask()); })
        .Method("TestWriteFile", &TestSaveGame::TestWriteFile)
        .Method("TestReadFile", &TestSaveGame::TestReadFile)
        .Method("TestWriteFileWithEncrypt", &TestSaveGame::TestWriteFileWithEncrypt)
        .Method("TestReadFileWithDecrypt", &TestSaveGame::TestReadFileWithDecrypt)
        .Method("TestReadBinaryVsBase64", &TestSaveGame::TestReadBinaryVsBase64)
        .Method("TestReadFileNormal", &TestSaveGame::TestReadFileNormal)
        .Method("TestReadFileParallel", &TestSaveGame::TestReadFileParallel)
        .Method("TestEncryptTypePerformance", &TestSaveGame::TestEncryptTypePerformance)
        .Method("TestBase64Performance", &TestSaveGame::TestBase64Performance)
        .Method("TestJsonPerformance", &TestSaveGame::TestJsonPerformance)
        .Method("TestKeyDaiNgan", &TestSaveGame::TestKeyDaiNgan)
        .Method("TestKeyDaiNgan2", &TestSaveGame::TestKeyDaiNgan2)
        .Method("TestKeyDaiNgan3", &TestSaveGame::TestKeyDaiNgan3);
}

}  // namespace Rungs
