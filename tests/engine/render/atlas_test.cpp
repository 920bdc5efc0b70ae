/*
 * Checks how pictures are packed into pages, what happens when a page overflows, and when unused
 * pictures are dropped. Tidy does the clearing up between frames and is told which textures were
 * drawn.
 */
#include "engine/render/atlas.h"

#include "engine/core/environment.h"
#include "tests/support/ui_test.h"

namespace Rungs {
namespace {

using AtlasTest = UiTest;

TEST_F(AtlasTest, RandomPlacesNeverOverlapAndFillMostOfThePage) {
    constexpr int kSide = 256;
    SkylinePacker packer(kSide);
    std::vector<bool> taken(kSide * kSide);
    // The sizes average about 20 by 20, so 600 of them cover several times the page and many must
    // be refused.
    for (int i = 0; i < 600; ++i) {
        const auto place = packer.Place({Random().Range(1, 40), Random().Range(1, 40)});
        if (!place) continue;
        // Also keeps the indices into taken within bounds.
        ASSERT_LE(std::max(place->x + place->width, place->y + place->height), kSide);
        for (int y = place->y; y < place->y + place->height; ++y) {
            for (int x = place->x; x < place->x + place->width; ++x) {
                ASSERT_FALSE(taken[y * kSide + x]);
                taken[y * kSide + x] = true;
            }
        }
    }
    EXPECT_GT(std::ranges::count(taken, true), kSide * kSide * 2 / 3);
}

TEST_F(AtlasTest, AnOverflowLastsOneFrameAndThenEverythingSharesAPage) {
    Atlas atlas(GetPlatform().GetRenderer());
    atlas.Reset({540, 960});
    const auto lastSharesFirstPage = [&] {
        for (std::uint64_t i = 0; i < 20; ++i) atlas.Add({1, i}, Pixels(300, 300));
        return atlas.Find({1, 0})->texture == atlas.Find({1, 19})->texture;
    };
    const int generation = atlas.Generation();
    EXPECT_FALSE(lastSharesFirstPage());
    // An overflow leaves the generation alone, so places handed out earlier in the frame stay
    // good.
    EXPECT_EQ(atlas.Generation(), generation);

    // Tidying starts a new generation, after which the pictures are added again and fit together.
    // The second call finds nothing to do.
    EXPECT_TRUE(atlas.Tidy({}));
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_TRUE(lastSharesFirstPage());
    EXPECT_FALSE(atlas.Tidy({}));
}

TEST_F(AtlasTest, BackgroundsOutOfUseAreDroppedOnceThereAreMany) {
    Atlas atlas(GetPlatform().GetRenderer());
    atlas.Reset({540, 960});
    for (std::uint64_t i = 0; i < 4; ++i) {
        const TextureId drawn[] = {atlas.Add({1, i}, Pixels(540, 960)).texture};
        atlas.Tidy(drawn);
        EXPECT_TRUE(atlas.Find({1, i}));
        // Only the newest picture counts as drawn. The first one outlives two rounds without use
        // and goes in the fourth, when i is 3.
        EXPECT_EQ(atlas.Find({1, 0}) != nullptr, i < 3) << i;
    }
}

}  // namespace
}  // namespace Rungs
