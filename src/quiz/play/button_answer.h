#pragma once

#include <string>

#include "base/math/vector.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Rungs {

class Button;
class PresetTween;
class TextLabel;

/// One of the four answers, with its marks for chosen, correct and wrong.
class ButtonAnswer final : public Component {
public:
    /// Shows the answer without marks. Unless `timeScale` is 1, it makes an entrance of that many seconds.
    void UpdateUI(std::string_view content, float timeScale);
    /// Leaves the button blank.
    void HideUI();
    void UpdateResult(bool result);
    /// Shrinks the button away, for 50:50.
    void Remove();

    static std::string UppercaseFirst(std::string_view text);

    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    void OnClick();
    void HideMarks();

    int currentId = 0;
    Ref<SceneObject> bgChoosed, bgTrue, bgFalse;
    Ref<TextLabel> textAnswer;
    Ref<Button> currentButton;
    Ref<PresetTween> animQuestionTrue, animQuestionFalse;
    Vec3 scaleOnStartShow{1.25f};
    /// The entrance or the removal.
    Tween motion;
};

}  // namespace Rungs
