#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace Rungs::Brask::UI {

/// Slides a background across its own rectangle as a scroll view goes from end to end. The background is to
/// be anchored to the rectangle's top left corner.
class ParallaxWithScrollView final : public Component {
public:
    /// Enlarges the background, in proportion, until it covers the rectangle.
    void KeepNotShorterParrent();
    void OnScrollViewValueChanged();

    void OnCreate() override;
    void OnFirstFrame() override { OnScrollViewValueChanged(); }
    void Fields(FieldList& fields) override;

private:
    Ref<ScrollView> scrollView;
    Ref<UiRect> objectParallax;
    bool keepNotShorterParrent = true;
};

}  // namespace Rungs::Brask::UI
