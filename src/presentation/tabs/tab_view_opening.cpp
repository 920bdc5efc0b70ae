#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text/format.h"
#include "base/text/strings.h"
#include "engine/essentials.h"
#include "presentation/tabs/tab_view.h"

namespace Rungs::Brask::TabSystem {
namespace {

bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

std::vector<std::string> GetListIdFromTabPath(const std::string& tabPath) {
    std::string path = ReplaceAll(tabPath, "\\", "/");
    path.erase(path.find_last_not_of('/') + 1);
    path.erase(0, path.find_first_not_of('/'));
    return Split(path, '/');
}

}  // namespace

bool TabView::SetCurrentTabIndex(int tabIndex, bool notifyAllUpdateAccordingTabView) {
    if (tabIndex < 0 || tabIndex >= TabCount())
        throw IndexError("Tab index out of range: " + std::to_string(tabIndex));
    if (std::exchange(everChangedTabIndex, true) && tabIndex == currentTabIndex) return false;
    preTabIndex = std::exchange(currentTabIndex, tabIndex);
    if (notifyAllUpdateAccordingTabView) NotifyTabViewTransition();
    return true;
}

bool TabView::SetCurrentSmoothTabIndex(float smoothTabIndex, bool notifyAllUpdateAccordingTabView) {
    if (std::exchange(everChangedSmoothTabIndex, true) && NearlyEqual(smoothTabIndex, currentSmoothTabIndex))
        return false;
    preSmoothTabIndex = std::exchange(currentSmoothTabIndex, smoothTabIndex);
    if (notifyAllUpdateAccordingTabView) NotifyTabViewTransition();
    return true;
}

float TabView::SecondsToReach(float endSmoothTabIndex, float speed) const {
    return speed > 0 ? std::abs(currentSmoothTabIndex - endSmoothTabIndex) / speed : 0;
}

float TabView::CalculateTransitionDuration(float endSmoothTabIndex) const {
    switch (transitionType) {
        case TabViewTransitionType::Duration:
            return transitionDuration;
        case TabViewTransitionType::Speed:
            return SecondsToReach(endSmoothTabIndex, transitionSpeed);
    }
    Log::Error("Not code for transition type: " + EnumName(transitionType));
    return transitionDuration;
}

int TabView::NearestTabIndex(float smoothTabIndex) const {
    return static_cast<int>(std::fmin(std::fmax(std::nearbyint(smoothTabIndex), 0), TabCount() - 1));
}

bool TabView::BeginOpen(int tabIndex) {
    InitIfNot();
    if (listTabData.empty()) {
        Log::Error("List tab empty");
        return false;
    }
    if (tabIndex < 0 || tabIndex >= TabCount()) throw IndexError("Tab index out of range");
    firstAction.isPerformed = true;
    return true;
}

void TabView::InternalOpenTabImmediate(int tabIndex) {
    if (!BeginOpen(tabIndex)) return;
    const bool changed = SetCurrentTabIndex(tabIndex, false);
    if (SetCurrentSmoothTabIndex(tabIndex, false) || changed) NotifyTabViewTransition();
}

void TabView::InternalOpenTab(int tabIndex, bool blockInteractive, float duration) {
    const bool arrived = NearlyEqual(currentSmoothTabIndex, tabIndex);
    if ((arrived && tabIndex == currentTabIndex) || NearlyEqual(duration, 0) || !Object().IsActiveInScene())
        return InternalOpenTabImmediate(tabIndex);
    if (!BeginOpen(tabIndex)) return;
    SetCurrentTabIndex(tabIndex, false);
    if (!everChangedSmoothTabIndex || !arrived) DoSmoothTabIndex(tabIndex, blockInteractive, duration);
}

void TabView::InternalSnap(bool blockInteractive) {
    const int nearest = NearestTabIndex(currentSmoothTabIndex);
    InternalOpenTab(nearest, blockInteractive, SecondsToReach(nearest, snapSpeed));
    // Only for its error: opening has set any index in range, and a listener may have changed it since.
    if (nearest < 0) SetCurrentTabIndex(nearest, false);
}

std::optional<TabData> TabView::InternalOpenTabById(const std::string& tabId, bool immediate,
                                                    bool blockInteractive) {
    const auto found = std::ranges::find(listTabData, tabId, &TabData::Id);
    if (found == listTabData.end()) {
        Log::Error("Has not tab with id: " + tabId);
        return std::nullopt;
    }
    const TabData tab = *found;
    const int index = static_cast<int>(found - listTabData.begin());
    InternalOpenTab(index, blockInteractive, immediate ? 0 : CalculateTransitionDuration(index));
    return tab;
}

void TabView::InternalOpenTabByPath(const std::string& tabPath, bool immediate, bool blockInteractive) {
    if (tabPath.empty()) return Log::Error("TabPath cannot empty");
    const std::vector<std::string> ids = GetListIdFromTabPath(tabPath);
    Ref<TabView> view = this;
    for (std::size_t level = 0; level < ids.size(); ++level) {
        if (!view) {
            return Log::Error(FormatInvariant("Tab '{0}' has no childTabView to open tab '{1}'",
                                              ids[level - 1], ids[level]));
        }
        const std::optional<TabData> tab = view->InternalOpenTabById(ids[level], immediate, blockInteractive);
        if (!tab) return;
        view = tab->ChildTabView();
    }
}

void TabView::StopCurrentTweenSmoothTabIndex() {
    StopRoutine(std::exchange(tweenSmoothTabIndex, {}));
    ++transitionNumber;
    isBlockInteractive = false;
}

void TabView::DoSmoothTabIndex(float endSmoothTabIndex, bool blockInteractive, float duration) {
    StopCurrentTweenSmoothTabIndex();
    isBlockInteractive = blockInteractive;
    const unsigned number = transitionNumber;
    const RoutineHandle started = StartRoutine(Glide(endSmoothTabIndex, duration, number));
    if (number == transitionNumber) {
        tweenSmoothTabIndex = started;
    } else {
        StopRoutine(started);
    }
}

Routine TabView::Glide(float endSmoothTabIndex, float duration, unsigned number) {
    const float from = currentSmoothTabIndex;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta(ignoreTimeScale)) {
        SetCurrentSmoothTabIndex(std::lerp(from, endSmoothTabIndex, elapsed / duration), true);
        co_await NextFrame();
    }
    SetCurrentSmoothTabIndex(endSmoothTabIndex, true);
    if (number == transitionNumber) StopCurrentTweenSmoothTabIndex();
}

}  // namespace Rungs::Brask::TabSystem
