/*
 * Compares a list of a million cells with one of a hundred, by the objects under its screen and by
 * the time to scroll and to jump. CostsOfList builds the same screen for either length in a fresh
 * engine, starts in the middle and returns the three costs. The ratios show whether the work
 * depends on the length of the list.
 */
#include "bench/support/target.h"
#include "engine/assets/template.h"
#include "presentation/list/register.h"
#include "presentation/list/scroll_view_adapter.h"
#include "tests/support/test_engine.h"

namespace Rungs {
namespace {

using Brask::UI::ScrollViewAdapter;

struct Costs {
    double objects, scrollSeconds, jumpSeconds;
};

Costs CostsOfList(int cells) {
    TestEngine engine;
    engine.Launch(RegisterScrollViewAdapter);
    const auto screen = InstantiateJson(R"({"UiRect": {}, "Canvas": {}, "children": [
        {"name": "Cell", "active": false, "UiRect": {}, "Image": {"sprite": "Art/Panels/row"}},
        {"UiRect": {"size": 600}, "Clip": {}, "ScrollView": {"content": "Content"},
         "ScrollViewAdapter": {"scrollView": ".", "templateCell": "Cell"},
         "children": [{"name": "Content", "UiRect": {}}]}]})");
    ScrollViewAdapter& list = *screen->GetComponentInChildren<ScrollViewAdapter>();
    list.SetTotalCell(cells);
    list.SetVerticalNormalizedPosition(0.5f);
    engine.RunFrames(5);

    // To and fro about the middle, over a stretch that the shortest list has too.
    UiRect& content = *list.ScrollViewAttached()->Content();
    // Read after the frames above, and fixed from here on: the offsets below are added to it and
    // so do not drift.
    const float middle = content.AnchoredPosition().y;
    int step = 0;
    const double scroll = Bench::SecondsPerCall([&] {
        // The offset is a zigzag between -400 and 400 in steps of 40: step 1 gives 40 * (19 - 10)
        // = 360, step 20 gives -400 and step 40 gives 400.
        content.SetAnchoredPosition({0, middle + 40 * (std::abs(++step % 40 - 20) - 10)});
        engine.RunFrames();
    });
    // Goes between 1 and 0, the two ends, so each call crosses the whole list. No frame is run
    // within this time.
    const double jump = Bench::SecondsPerCall([&] { list.SetVerticalNormalizedPosition(++step % 2); });
    return {static_cast<double>(screen->GetComponentsInChildren<Transform>(true).size()), scroll, jump};
}

void MeasureLongList() {
    const Costs few = CostsOfList(100), many = CostsOfList(1'000'000);
    // At a ratio of 1, the million cells have no more objects than the hundred.
    Bench::Report("adapter.objects_million_cells_vs_100", many.objects / few.objects, 1);
    Bench::Report("adapter.scroll_million_cells_vs_100", many.scrollSeconds / few.scrollSeconds, 1.5);
    Bench::Report("adapter.jump_million_cells_vs_100", many.jumpSeconds / few.jumpSeconds, 1.5);
}

const Bench::Measurement kLongList(MeasureLongList);

}  // namespace
}  // namespace Rungs
