#pragma once

#include "presentation/toast/toast.h"
#include "presentation/toast/toast_board.h"

namespace Rungs::Brask::ToastSystem {

struct PlacedToastMessage : ToastMessage {
    /// A world point on the toast's own canvas.
    Vec3 position{0};
};

/// Shows a notice at the place of an interface element, and lets it rise until it has faded.
class ToastFlyUp final : public Toast<ToastFlyUp, PlacedToastMessage> {
public:
    static constexpr const char* kTitle = "Toast FlyUp";

    using Toast::CreateMessage;
    using Toast::Show;
    static Message CreateMessage(const UiRect& target, bool showBackground);
    static void Show(std::string text, const UiRect& target);

    void Show_Core(const Message& message) override;

    /// The world point that lies to the centre of `toCanvas` as `point` lies to that of `fromCanvas`, in each
    /// canvas's own units.
    Vec3 TransformCanvasPoint(UiRect& fromCanvas, UiRect& toCanvas, Vec3 point);
    /// From the canvas that `target` is on to the toast's own.
    Vec3 TransformCanvasPoint(const UiRect& target);
    /// The rectangle that is carried between canvases to map points.
    UiRect& RectSyncer();
    /// Anchors the model to the lower left corner. Harmless to repeat.
    void InitIfNot() { RectOf(*board.messageModel).SetAnchors({0, 0}, {0, 0}); }

    void Fields(FieldList& fields) override;

private:
    ToastBoard board;
    /// In the canvas's units.
    float flyDistance = 50;
    Ref<UiRect> rectSyncer;
};

}  // namespace Rungs::Brask::ToastSystem
