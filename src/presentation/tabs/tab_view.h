#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/stored/event_list.h"
#include "presentation/tabs/tab_data.h"

namespace Rungs::Brask::TabSystem {

enum class TabViewTransitionType { Duration, Speed };

/// An ordered list of tabs with two indices: the current tab, and a smooth one that travels between tabs
/// (1.5 is halfway from tab 1 to tab 2). Modules show them; the view itself draws nothing.
///
/// What a module or listener throws while it is notified is logged. It may open, add or remove tabs and
/// motors; one that it removes hears no more, and one that it adds hears from the next notification on.
class TabView : public Component {
public:
    /// A path is ids joined by slashes or backslashes, each looked up in the child view of the one before.
    /// What cannot be followed is logged, and the levels above it stay open. An index out of range throws
    /// `IndexError`. The `Force` forms block the interactive module until they have arrived.
    void OpenTab(int tabIndex) { OpenTab(tabIndex, CalculateTransitionDuration(tabIndex)); }
    void OpenTab(int tabIndex, float duration) { InternalOpenTab(tabIndex, false, duration); }
    void OpenTab(const std::string& tabPath) { InternalOpenTabByPath(tabPath, false, false); }
    void OpenTabForce(int tabIndex) { OpenTabForce(tabIndex, CalculateTransitionDuration(tabIndex)); }
    void OpenTabForce(int tabIndex, float duration) { InternalOpenTab(tabIndex, true, duration); }
    void OpenTabForce(const std::string& tabPath) { InternalOpenTabByPath(tabPath, false, true); }
    /// These do not stop a running transition.
    void OpenTabImmediate(int tabIndex) { InternalOpenTabImmediate(tabIndex); }
    void OpenTabImmediate(const std::string& tabPath) { InternalOpenTabByPath(tabPath, true, false); }
    /// To the tab nearest to the smooth index.
    void SnapTab() { InternalSnap(false); }
    void SnapTabForce() { InternalSnap(true); }

    float CalculateTransitionDuration(float endSmoothTabIndex) const;
    /// The way from the smooth index at so many tabs a second; no time at all without a speed.
    float SecondsToReach(float endSmoothTabIndex, float speed) const;
    /// Halves go to the even neighbour. -1 without tabs.
    int NearestTabIndex(float smoothTabIndex) const;

    /// Both say whether they applied, as the first call of each always does. Only the whole index is checked
    /// (`IndexError`).
    bool SetCurrentTabIndex(int tabIndex, bool notifyAllUpdateAccordingTabView);
    bool SetCurrentSmoothTabIndex(float smoothTabIndex, bool notifyAllUpdateAccordingTabView);
    /// Each tab's button and content, then the motors, then `onTransition`.
    void NotifyTabViewTransition();
    void StopCurrentTweenSmoothTabIndex();

    /// None of these moves the indices or touches a tab's objects. The ones that take an index throw
    /// `IndexError`.
    void AddTab(std::string id, Ref<SceneObject> button, Ref<SceneObject> content,
                Ref<TabView> childTab = {});
    void AddTab(std::string id, Ref<SceneObject> content) { AddTab(std::move(id), {}, std::move(content)); }
    void RemoveTab(int tabIndex);
    /// From the last to the first.
    void RemoveAllTab();
    void AddTabMotor(Ref<TabMotor> motor);
    void RemoveTabMotor(int index);
    void RemoveTabMotor(const Ref<TabMotor>& motor);
    Ref<TabInteractive> GetTabInteractive() const { return tabInteractive; }
    void SetTabInteractive(Ref<TabInteractive> interactive);

    bool IsInitialized() const { return isInitialized; }
    int TabCount() const { return static_cast<int>(listTabData.size()); }
    int CurrentTabIndex() const { return currentTabIndex; }
    float CurrentSmoothTabIndex() const { return currentSmoothTabIndex; }
    /// The values before the last change.
    int PreTabIndex() const { return preTabIndex; }
    float PreSmoothTabIndex() const { return preSmoothTabIndex; }
    bool IsInTransition() const { return static_cast<bool>(tweenSmoothTabIndex); }
    bool IsBlockInteractive() const { return isBlockInteractive; }

    bool IgnoreTimeScale() const { return ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { ignoreTimeScale = value; }
    TabViewTransitionType TransitionType() const { return transitionType; }
    void SetTransitionType(TabViewTransitionType value) { transitionType = value; }
    float TransitionDuration() const { return transitionDuration; }
    void SetTransitionDuration(float seconds) { transitionDuration = seconds; }
    /// Speeds are in tabs a second.
    float TransitionSpeed() const { return transitionSpeed; }
    void SetTransitionSpeed(float value) { transitionSpeed = value; }
    float SnapSpeed() const { return snapSpeed; }
    void SetSnapSpeed(float value) { snapSpeed = value; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override { isBlockInteractive = false; }
    void Fields(FieldList& fields) override;

    EventList<> onTransition;
    CallbackList<const TabData&, int> onAddTab, onRemoveTab;

private:
    void InitIfNot();
    void InitTabData(const TabData& tabData);
    void SetTabViewForAllModule();
    void SetTabViewForTabData(const TabData& tabData, int index);
    void CheckAndExecuteFirstAction(FirstAction::WhenType now);
    void NotifyAddTab(const TabData& tabData, int index);
    void NotifyRemoveTab(const TabData& tabData, int index);

    /// False when there is no tab to open.
    bool BeginOpen(int tabIndex);
    void InternalOpenTab(int tabIndex, bool blockInteractive, float duration);
    void InternalOpenTabImmediate(int tabIndex);
    std::optional<TabData> InternalOpenTabById(const std::string& tabId, bool immediate,
                                               bool blockInteractive);
    void InternalOpenTabByPath(const std::string& tabPath, bool immediate, bool blockInteractive);
    void InternalSnap(bool blockInteractive);
    void DoSmoothTabIndex(float endSmoothTabIndex, bool blockInteractive, float duration);
    Routine Glide(float endSmoothTabIndex, float duration, unsigned number);

    std::vector<TabData> listTabData;
    std::vector<Ref<TabMotor>> listTabMotor;
    Ref<TabInteractive> tabInteractive;
    bool ignoreTimeScale = true;
    TabViewTransitionType transitionType = TabViewTransitionType::Speed;
    float transitionDuration = 0.25f, transitionSpeed = 4, snapSpeed = 4;
    FirstAction firstAction;

    bool isInitialized = false, isFirstEnable = true, isBlockInteractive = false;
    int currentTabIndex = 0, preTabIndex = 0;
    float currentSmoothTabIndex = 0, preSmoothTabIndex = 0;
    bool everChangedTabIndex = false, everChangedSmoothTabIndex = false;
    RoutineHandle tweenSmoothTabIndex;
    /// Lets a transition see that one of its own listeners has replaced it.
    unsigned transitionNumber = 0;
};

}  // namespace Rungs::Brask::TabSystem
