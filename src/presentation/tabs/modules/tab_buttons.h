#pragma once

#include "engine/ui/image.h"
#include "presentation/tabs/tab_module.h"

namespace Rungs::Brask::TabSystem {

/// A tab button that shows its state on an image: its own object's, unless another is stored.
class TabButtonWithImage : public TabButton {
public:
    void Reset() override;
    void Fields(FieldList& fields) override;

protected:
    Ref<Image> imageBackground;
};

class TabButtonChangeColor final : public TabButtonWithImage {
public:
    void OnTabViewTransition() override;
    void Fields(FieldList& fields) override;

private:
    Color normalColor{1, 1, 1, 1}, selectedColor{0, 1, 0, 1};
};

class TabButtonChangeSprite final : public TabButtonWithImage {
public:
    void OnTabViewTransition() override;
    void Fields(FieldList& fields) override;

private:
    Ref<Sprite> normalSprite, selectedSprite;
};

/// Keeps one of two objects active.
class TabButtonChangeUI final : public TabButton {
public:
    void OnTabViewTransition() override;
    void Fields(FieldList& fields) override;

private:
    Ref<SceneObject> normalUI, selectedUI;
};

class TabButtonDoNothing final : public TabButton {
public:
    void OnTabViewTransition() override {}
};

}  // namespace Rungs::Brask::TabSystem
