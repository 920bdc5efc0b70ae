#include "presentation/toast/toast_multiple.h"

#include "engine/essentials.h"
#include "engine/tween/tweens.h"

namespace Rungs::Brask::ToastSystem {
namespace {

constexpr float kGap = 20;
constexpr float kMoveSeconds = 0.3f;

}  // namespace

void ToastMultiple::Show_Core(const Message& message) {
    MakeRoom();
    Write(message);
    OpenFor(board.AddNotice(*this), message.duration);
}

void ToastMultiple::MakeRoom() {
    float y = RectOf(*board.messageModel).AnchoredPosition().y;
    for (auto notice = board.Notices().rbegin(); notice != board.Notices().rend(); ++notice) {
        y += (*notice)->SizeDelta().y + kGap;
        Tweens::AnchoredPositionY(*notice, y, kMoveSeconds).SetRealTime();
    }
}

void ToastMultiple::Fields(FieldList& fields) {
    board.Fields(fields);
    Toast::Fields(fields);
}

}  // namespace Rungs::Brask::ToastSystem
