#include "presentation/toast/toast_fly_up.h"

#include "engine/essentials.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace Rungs::Brask::ToastSystem {

ToastFlyUp::Message ToastFlyUp::CreateMessage(const UiRect& target, bool showBackground) {
    Message message = CreateMessage(showBackground);
    message.position = Instance().TransformCanvasPoint(target);
    return message;
}

void ToastFlyUp::Show(std::string text, const UiRect& target) {
    Message message = CreateMessage(target, true);
    message.message = std::move(text);
    Show(message);
}

void ToastFlyUp::Show_Core(const Message& message) {
    InitIfNot();
    Write(message);
    WindowSystem::Window& window = board.AddNotice(*this);
    UiRect& notice = RectOf(window);
    notice.SetPosition(message.position);
    OpenFor(window, message.duration);
    Tweens::AnchoredPositionY(&notice, notice.AnchoredPosition().y + flyDistance,
                              message.duration + window.CloseDuration())
        .SetEase(Ease::Linear)
        .SetRealTime();
}

Vec3 ToastFlyUp::TransformCanvasPoint(UiRect& fromCanvas, UiRect& toCanvas, Vec3 point) {
    // A canvas fits itself to the screen only while it is active.
    board.canvas->Object().SetActive(true);
    UiRect& syncer = RectSyncer();
    syncer.SetParent(&fromCanvas, false);
    syncer.SetPosition(point);
    syncer.SetParent(&toCanvas, false);
    return syncer.Position();
}

Vec3 ToastFlyUp::TransformCanvasPoint(const UiRect& target) {
    return TransformCanvasPoint(RectOf(*Canvas::Of(target.Object())), *board.canvas, target.Position());
}

UiRect& ToastFlyUp::RectSyncer() {
    if (!rectSyncer)
        rectSyncer = UiRect::Of(*SceneObject::Create<UiRect>("Toast Fly Up - Rect Syncer", board.canvas));
    return *rectSyncer;
}

void ToastFlyUp::Fields(FieldList& fields) {
    board.Fields(fields);
    fields("flyDistance", flyDistance);
    Toast::Fields(fields);
}

}  // namespace Rungs::Brask::ToastSystem
