#pragma once

#include "engine/core/scene_object.h"

namespace Rungs {
class Button;
class UiRect;
}  // namespace Rungs

namespace Rungs::Brask::TabSystem {

class TabData;
class TabView;

/// What the four kinds of module share: each is initialised once, and then belongs to a view.
class TabModule : public Component {
public:
    Ref<TabView> GetTabView() const { return tabView; }
    Ref<TabView> OldTabView() const { return oldTabView; }

    void InitIfNot();
    /// Throws `ArgumentError` for an empty view.
    void SetTabView(const Ref<TabView>& view);

protected:
    /// Once, before the view first calls `SetTabView`.
    virtual void ExecuteInit() {}
    virtual void OnTabViewChanged() {}

private:
    /// The kind's own set-up, which leaves `ExecuteInit` free for its subclasses.
    virtual void Connect() {}

    Ref<TabView> tabView, oldTabView;
    bool isInitialized = false;
};

/// A module that belongs to one tab.
class TabPart : public TabModule {
public:
    /// Both are -1 until set.
    int TabIndex() const { return tabIndex; }
    int OldTabIndex() const { return oldTabIndex; }

    /// Throws `ArgumentError` for an empty view.
    void SetTabView(const Ref<TabView>& view, int index);
    void SetTabIndex(int index);

    /// After every notifying change of the view's indices.
    virtual void OnTabViewTransition() = 0;

protected:
    /// After each `SetTabIndex`, even to the same index.
    virtual void OnTabIndexChanged() {}
    bool IsSelected() const;

private:
    int tabIndex = -1, oldTabIndex = -1;
};

/// Opens its tab when its button is clicked.
class TabButton : public TabPart {
public:
    Ref<Button> GetButton() const { return button; }

    /// Takes what it needs from its own object. A file need only name what lies elsewhere.
    virtual void Reset();
    void Fields(FieldList& fields) override;

private:
    void Connect() final;
    void InternalButton_OnClick();

    Ref<Button> button;
};

/// A tab's page.
class TabContent : public TabPart {
public:
    Ref<SceneObject> Content() const { return content; }
    Transform& ContentTransform() const { return content->GetTransform(); }
    /// Empty for a page with a plain transform.
    Ref<UiRect> ContentRect() const;

    /// Makes its own object the page, as it is when a file names no other.
    void Reset() { content = &Object(); }
    void Fields(FieldList& fields) override;

private:
    Ref<SceneObject> content;
};

/// Lets the user drive the view's indices. These do nothing while the view blocks interaction; otherwise the
/// setters take over from a running transition.
class TabInteractive : public TabModule {
public:
    void SetCurrentTabIndex(int tabIndex, bool notifyAllUpdateAccordingTabView);
    void SetCurrentSmoothTabIndex(float smoothTabIndex, bool notifyAllUpdateAccordingTabView);
    void NotifyTabViewTransition();

private:
    bool TakeOver();
};

/// Shows the smooth index.
class TabMotor : public TabModule {
public:
    virtual void OnTabViewTransition() = 0;
    virtual void OnTabViewAddTab(const TabData& /*tabData*/, int /*index*/) {}
    virtual void OnTabViewRemoveTab(const TabData& /*tabData*/, int /*index*/) {}
};

}  // namespace Rungs::Brask::TabSystem
