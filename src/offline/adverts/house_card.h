#pragma once

#include "engine/core/component.h"

namespace Rungs {

class Button;
class Image;
class TextLabel;

/// A full-screen house advert, in front of everything and kept across scene loads. While it is up, game time
/// stands still, sound is paused and no tap gets past it.
class HouseCard final : public Component {
public:
    static bool IsUp();
    /// False, and nothing happens, while another is up. With `onRewarded` the card counts down to that call,
    /// and then stays until it is closed. `onClosed` runs once the game is running again.
    static bool Show(Callback<> onClosed, Callback<> onRewarded = {});

    void OnCreate() override;
    void OnDestroy() override;
    void Fields(FieldList& fields) override;

private:
    Routine CountDown(Callback<> onRewarded);
    void Close();

    Ref<Button> buttonClose;
    Ref<SceneObject> countdown, markRewarded;
    Ref<Image> imageRing;
    Ref<TextLabel> textSeconds;

    Callback<> onClosed;
    float scaleBefore = 1;
};

}  // namespace Rungs
