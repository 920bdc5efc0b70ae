/*
 * Checks easing formulas at hand-computed points, the continuity of each easing kind, and the
 * interpolation of keyed curves. Eased maps a time share to a progress share, which may pass 1 on
 * the way, while Curve joins its keys by cubic pieces that follow the slopes at both ends.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include "base/core/enum_names.h"
#include "engine/tween/curve.h"

namespace Rungs {
namespace {

TEST(Ease, FollowsItsFormula) {
    const struct {
        Ease ease;
        float t, share;
    } cases[] = {{Ease::Linear, 0.3f, 0.3f},          {Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::InQuad, 0.5f, 0.25f},         {Ease::InOutSine, 0.25f, 0.146447f},
                 {Ease::InOutSine, 0.75f, 0.853553f}, {Ease::OutCubic, 0.5f, 0.875f},
                 {Ease::OutBack, 0.58f, 1.1f},        {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
                 {Ease::OutElastic, 0.15f, 1.353553f}};
    // For OutQuad at 0.5 the rest is 0.5 squared, so the share is 1 - 0.25 = 0.75. OutElastic at
    // 0.15 peaks at 1 + 2^-1.5 = 1.353553.
    for (const auto& [ease, t, share] : cases) EXPECT_NEAR(Eased(ease, t), share, 1e-4) << EnumName(ease);
}

TEST(Ease, EveryKindGoesFromZeroToOneWithoutAJump) {
    for (int kind = 0; kind <= static_cast<int>(Ease::InOutBounce); ++kind) {
        const auto ease = static_cast<Ease>(kind);
        float last = 0;
        // Steps -1 and 1001 lie just outside the range, where the share must hold at 0 and 1.
        for (int step = -1; step <= 1001; ++step) {
            const float share = Eased(ease, static_cast<float>(step) / 1000);
            ASSERT_NEAR(share, last, 0.03) << EnumName(ease) << " at " << step;
            last = share;
        }
        EXPECT_EQ(last, 1) << EnumName(ease);
    }
}

TEST(Curve, JoinsItsKeysByTheirSlopes) {
    // The keys are given out of order and have level slopes. Time 1.5 is a quarter of the way, so
    // the share is 3/16 - 1/32 = 0.15625 and the value 11.5625.
    const Curve level({{3, 20}, {1, 10}});
    // A slope counts per unit of time: half way through a span of 2, the out slope of 1 adds 2 *
    // 0.125 to 0.5, giving 0.75.
    const Curve quick({{0, 0, 0, 1}, {2, 1, 0, 0}});
    const Curve late({{0, 0}, {1, 1, 2, 0}});
    const Curve jump({{0, 0}, {1, 0}, {1, 5}});
    const struct {
        const char* name;
        Curve curve;
        float time, value;
    } cases[] = {{"no keys", {}, 1, 0},
                 {"before", level, 0, 10},
                 {"after", level, 4, 20},
                 {"level ends", level, 1.5f, 11.5625f},
                 {"out slope", quick, 1, 0.75f},
                 {"in slope", late, 0.5f, 0.25f},
                 {"before a jump", jump, 0.99f, 0},
                 {"at a jump", jump, 1, 5}};
    for (const auto& [name, curve, time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << name;
}

}  // namespace
}  // namespace Rungs
