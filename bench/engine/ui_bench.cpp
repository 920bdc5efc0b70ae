/*
 * Builds a screen with a scrolling list of labelled rows and measures it in motion and at rest.
 * The scrolling race compares the time of a frame for 1000 rows and for 30. The resting test runs
 * frames in which nothing changes, then scrolls once and counts the draw calls of that step.
 */
#include "bench/support/target.h"
#include "engine/assets/template.h"
#include "engine/ui/controls/scroll_view.h"
#include "platform/renderer.h"
#include "tests/support/test_engine.h"

namespace Rungs {
namespace {

/// A screen with a backdrop, a key and a list of rows that each hold a label.
class ListScreen : public TestEngine {
public:
    explicit ListScreen(int rows) {
        Launch();
        const auto screen = InstantiateJson(R"({"UiRect": {}, "Canvas": {}, "children": [
            {"UiRect": {"anchor": "Stretch"}, "Image": {"sprite": "Art/Backgrounds/menu", "fit": "Cover"}},
            {"UiRect": {"anchor": "Top", "size": [600, 160]}, "Image": {"sprite": "Art/Buttons/primary"}, "Button": {}},
            {"UiRect": {"anchor": "Stretch", "margins": 200}, "Clip": {}, "ScrollView": {"content": "Content"}, "children": [
                {"name": "Content", "UiRect": {"anchor": "StretchTop"}, "VerticalLayout": {}, "SizeFitter": {"height": true}}]}]})");
        list = screen->GetComponentInChildren<ScrollView>();
        for (int i = 0; i < rows; ++i) {
            // The row's number is spliced into the JSON, so the labels differ from one another.
            InstantiateJson(R"({"UiRect": {"width": 680}, "Image": {"sprite": "Art/Panels/row"}, "children": [
                {"UiRect": {"anchor": "Stretch"}, "TextLabel": {"text": "Question number )" +
                                std::to_string(i) + R"("}}]})",
                            list->Content());
        }
        // Lets the new rows settle before anything is measured.
        RunFrames(5);
    }

    void ScrollOneFrame() {
        // The remainder is taken before the product: the offset goes 13, 26 and so on to 1287,
        // then the hundredth call returns it to 0. It therefore changes on each call, and no frame
        // finds the list where it was.
        list->Content()->SetAnchoredPosition({0, ++frame % 100 * 13});
        RunFrames();
    }

    // Returned by value, so a caller can keep the result as a starting point to subtract.
    RenderCounters Counters() { return GetPlatform().GetRenderer().Counters(); }

private:
    Ref<ScrollView> list;
    int frame = 0;
};

double SecondsToScroll(int rows) {
    ListScreen screen(rows);
    return Bench::SecondsPerCall([&] { screen.ScrollOneFrame(); });
}

void MeasureScrolling() {
    const double shortList = SecondsToScroll(30);
    Bench::Report("ui.scroll_1000_labels_vs_30", SecondsToScroll(1000) / shortList, 3);
}

void MeasureRestAndBatches() {
    ListScreen screen(30);
    const RenderCounters before = screen.Counters();
    Bench::Report("ui.idle_frame_allocations", Bench::Allocations([&] { screen.RunFrames(60); }), 0);
    Bench::Report("ui.idle_frame_presents", screen.Counters().presents - before.presents, 0);
    screen.ScrollOneFrame();
    // The difference also spans the 60 idle frames, so it is the cost of one scrolled frame just
    // as long as those drew nothing.
    Bench::Report("ui.list_screen_draw_calls", screen.Counters().drawCalls - before.drawCalls, 5);
}

const Bench::Measurement kScrolling(MeasureScrolling), kRestAndBatches(MeasureRestAndBatches);

}  // namespace
}  // namespace Rungs
