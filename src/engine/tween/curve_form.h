#pragma once

#include "engine/stored/fields.h"
#include "engine/tween/curve.h"

namespace Rungs {

/// A list of keys, each [time, value] with level slopes, or [time, value, inSlope, outSlope].
template <>
struct StoredForm<Curve> {
    static Stored Save(Curve& curve);
    static void Load(const Stored& stored, Curve& curve, LoadContext& context);
};

}  // namespace Rungs
