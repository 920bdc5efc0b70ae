/*
 * Stores a curve as rows of numbers, four for each key, and reads rows of two or four back.
 */
#include "engine/tween/curve_form.h"

namespace Rungs {

using KeyRows = std::vector<std::vector<float>>;

Stored StoredForm<Curve>::Save(Curve& curve) {
    KeyRows rows;
    for (const CurveKey& key : curve.Keys()) rows.push_back({key.time, key.value, key.inSlope, key.outSlope});
    return StoredForm<KeyRows>::Save(rows);
}

void StoredForm<Curve>::Load(const Stored& stored, Curve& curve, LoadContext& context) {
    KeyRows rows;
    StoredForm<KeyRows>::Load(stored, rows, context);
    std::vector<CurveKey> keys;
    for (std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 4) throw FormatError("a key has two or four numbers");
        // Fills the missing slopes with 0, so [1, 5] becomes a level key of value 5 at time 1.
        row.resize(4);
        keys.push_back({row[0], row[1], row[2], row[3]});
    }
    // Reached only when every row was valid; an error leaves `curve` as it was.
    curve = Curve(std::move(keys));
}

}  // namespace Rungs
