/*
 * Applies the same random changes to a database and to a plain tree of structs, and expects both
 * to agree after disk faults, power cuts and reopening. Each step walks down one to four keys in
 * both at once, creating what is missing, and then changes or deletes the node it reached. A fixed
 * seed makes a run repeatable.
 */
#include <random>

#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

/// What a node should be, with nothing clever in it.
struct Model {
    // Looking up a child makes this an object even if it held a value. The reference is valid
    // until children next grows or shrinks.
    Model& Child(const std::string& childKey) {
        value = "object";
        const auto found = std::ranges::find(children, childKey, &Model::key);
        return found != children.end() ? *found : children.emplace_back(Model{childKey});
    }

    std::string Text() const {
        std::string text;
        for (const Model& child : children) text += child.key + "=" + child.value + "(" + child.Text() + ")";
        return text;
    }

    int RecordCount() const {
        int count = ownsRecord;
        for (const Model& child : children) count += child.RecordCount();
        return count;
    }

    std::string key;
    std::string value;
    std::vector<Model> children;
    // Set with the first child and never cleared, since a record stays when its children are
    // deleted or a value covers them.
    bool ownsRecord = false;
};

std::string Text(const SGContainer& container) {
    std::string text;
    for (const SGNode& child : container) {
        text += child.Key() + "=" + (child.IsPrimitive() ? child.GetString() : "object") + "(" + Text(child) +
                ")";
    }
    return text;
}

using ModelTest = SaveTest;

TEST_F(ModelTest, RandomChangesFaultsAndRestartsAgreeWithAPlainModel) {
    for (unsigned seed = 0; seed < 5; ++seed) {
        PlantRecords({});
        std::mt19937 random(seed);
        Model top;
        Database database = Open();
        // Draws from a copy of the generator, so the number of disk operations does not alter
        // which steps follow.
        disk.FailWhen([luck = random](const FileOperation& operation) mutable {
            return operation.IsChange() && luck() % 30 == 0;
        });

        for (int step = 0; step < 600; ++step) {
            Model* parent = nullptr;
            Model* model = &top;
            SGNode node;
            for (unsigned depth = random() % 4 + 1; depth > 0; --depth) {
                const std::string key = std::to_string(random() % 3);
                node = node ? node[key] : database[key];
                parent = std::exchange(model, &model->Child(key));
                parent->ownsRecord = true;
            }

            if (const unsigned choice = random() % 10; choice < 6) {
                // The model's children stay in place under the value, as the database is expected
                // to find them again too.
                node.SetString(model->value = std::to_string(step));
            } else if (choice == 6) {
                node.DeleteAllChild();
                model->children.clear();
            } else if (choice == 7) {
                node.Delete();
                parent->children.erase(parent->children.begin() + (model - parent->children.data()));
            }
            Tick(database, static_cast<int>(random() % 3));
            // Every fortieth step makes all changes durable and reopens. The flush is repeated
            // because an injected fault can defeat it.
            if (step % 40 != 39) continue;

            while (database.HasChangesNeedWriteToStorage()) database.SaveAllChangesImmediately();
            database.CloseDatabase();
            disk.PowerCut(step);
            database = Open();
            // Compares after every third reopening. The comparison walks the whole tree, so the
            // steps after the other two start from a database that has not been read through.
            if (step % 120 != 119) continue;
            ASSERT_EQ(Text(database), top.Text()) << "seed " << seed << ", step " << step;
            ASSERT_EQ(std::ssize(StoredRecords()), top.RecordCount()) << "seed " << seed << ", step " << step;
        }
        disk.FailWhen(nullptr);
        log.Take("Injected fault");
    }
}

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
