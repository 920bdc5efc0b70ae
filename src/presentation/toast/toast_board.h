#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"
#include "presentation/window/window.h"

namespace Rungs::Brask::ToastSystem {

/// A canvas that holds copies of a model notice, and is active only while it has any.
class ToastBoard {
public:
    /// A copy of the model, not yet opened, which is destroyed once it has closed. `owner` holds this board.
    WindowSystem::Window& AddNotice(Component& owner);
    /// Oldest first.
    const std::vector<Ref<UiRect>>& Notices() const { return listViewMessageShowing; }

    void Fields(FieldList& fields);

    Ref<UiRect> canvas, container;
    Ref<WindowSystem::Window> messageModel;

private:
    void Remove(const Ref<UiRect>& notice);

    std::vector<Ref<UiRect>> listViewMessageShowing;
};

}  // namespace Rungs::Brask::ToastSystem
