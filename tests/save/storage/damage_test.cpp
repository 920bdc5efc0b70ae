/*
 * Damages single files of a split folder and checks what the next opening saves of them. Prepare
 * writes a good folder, closes it and passes one file through a Damage. A bad password or `db`
 * record costs the whole folder, which is set aside, while a bad node file costs only that node.
 * In both cases the damaged bytes must survive somewhere.
 */
#include "base/files/safe_files.h"
#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

/// The file's new content, or none to remove it.
using Damage = std::function<std::optional<std::string>(std::string)>;

class DamageTest : public SaveTest {
protected:
    void Prepare(const char* name, const Damage& damage) {
        PlantRecords({});
        {
            // The database must be gone before the damage is done, so that its records are on the
            // disk and no later write repairs them. "hurt" is made first and so becomes `n.101`.
            const Database database = Open();
            for (const char* key : {"hurt", "whole"})
                database[key]["a long key that fills more blocks"].SetInt(1);
        }
        const Path file = Folder() / name;
        const auto content = damage(*disk.Read(file));
        content ? disk.Write(file, *content) : disk.Remove(file);
    }

    Damage Saying(const char* text) {
        // Enciphers with the password found when the damage is applied, after Prepare has planted
        // it. The bytes decipher well and only the text is wrong.
        return [=, this](const std::string&) { return Encipher(text, Password()); };
    }

    const Damage removed = [](const std::string&) { return std::nullopt; };
    const Damage emptied = [](const std::string&) { return ""; };
    // Two whole cipher blocks remain of a record, so its length alone does not give the cut away.
    const Damage cutShort = [](const std::string& bytes) { return bytes.substr(0, 32); };
    // Byte 20 lies in the second block. That block deciphers to garbage and one bit changes in the
    // third, but the last block of a longer record keeps valid padding, so the damage shows only
    // in the text.
    const Damage flipped = [](const std::string& bytes) {
        return bytes.substr(0, 20) + static_cast<char>(bytes.at(20) ^ 1) + bytes.substr(21);
    };
};

TEST_F(DamageTest, ABadPasswordOrDatabaseRecordMovesTheWholeFolderAside) {
    const std::pair<const char*, Damage> cases[] = {{"dbp.dat", removed},
                                                    {"dbp.dat", [](const std::string&) { return " \n"; }},
                                                    {"dbp.dat", cutShort},
                                                    {"dbp.dat", flipped},
                                                    {"db.dat", removed},
                                                    {"db.dat", emptied},
                                                    {"db.dat", cutShort},
                                                    {"db.dat", flipped},
                                                    {"db.dat", Saying("{}")},
                                                    {"db.dat", Saying("]")},
                                                    {"db.dat", Saying(R"({"nIdSeq":102,"childs":{})")}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &row - cases);
        Prepare(row.first, row.second);
        const auto damaged = Files(Folder());
        Open()["fresh"].SetInt(2);
        EXPECT_EQ(log.Take("Get DB Pass Error -> Delete database and re-create"), 1);
        EXPECT_EQ(log.Take(LogKind::Exception, ""), 1);

        // `+=` adds no separator, so this is `db.0.damaged` beside the folder and not a path
        // inside it.
        const Path aside = Folder() += ".damaged";
        for (const auto& [file, bytes] : damaged)
            EXPECT_EQ(disk.Read(aside / file.filename()), bytes) << file;
        const Database database = Open();
        EXPECT_EQ(database.ChildCount(), 1);
        EXPECT_EQ(database["fresh"].GetInt(), 2);
    }
}

// The same blank password sets the folder aside when records exist. Without any there is nothing
// to lose, so no copy may appear.
TEST_F(DamageTest, ABlankPasswordWithoutRecordsIsSimplyReplaced) {
    PlantRecords({});
    disk.Write(Folder() / "dbp.dat", " ");
    Open()["a"].SetInt(1);
    EXPECT_EQ(Open()["a"].GetInt(), 1);
    EXPECT_THAT(disk.List(Folder().parent_path()), testing::ElementsAre("db.0"));
}

TEST_F(DamageTest, ABadNodeFileLoadsAsEmptyAndOneCopyIsKept) {
    const Damage cases[] = {cutShort, flipped, Saying("\""), Saying("word")};
    for (const Damage& damage : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &damage - cases);
        Prepare("n.101.dat", damage);
        const std::string bytes = *disk.Read(Folder() / "n.101.dat");
        EXPECT_EQ(Open()["hurt"].ChildCount(), 0);
        Open()["hurt"]["new"].SetInt(2);
        // Both openings above met the damaged file, since reading it as empty does not rewrite it.
        // Hence two messages, but one copy below.
        EXPECT_EQ(log.Take(LogKind::Exception, "n.101.dat"), 2);

        EXPECT_THAT(Files(Folder().parent_path() / "Damaged"),
                    testing::ElementsAre(testing::Pair(testing::_, bytes)));
        EXPECT_EQ(Open()["hurt"]["new"].GetInt(), 2);
        // The neighbour's record must come through untouched.
        EXPECT_EQ(Open()["whole"].GetChildAt(0).GetInt(), 1);
    }
}

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
