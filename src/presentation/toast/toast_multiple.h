#pragma once

#include "presentation/toast/toast.h"
#include "presentation/toast/toast_board.h"

namespace Rungs::Brask::ToastSystem {

/// Shows each notice at once, in the model's place, and moves the older ones up.
class ToastMultiple final : public Toast<ToastMultiple> {
public:
    static constexpr const char* kTitle = "Toast Multiple";

    void Show_Core(const Message& message) override;
    void Fields(FieldList& fields) override;

private:
    void MakeRoom();

    ToastBoard board;
};

}  // namespace Rungs::Brask::ToastSystem
