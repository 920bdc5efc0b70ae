#pragma once

#include "engine/core/component.h"
#include "quiz/language/text_id.h"

namespace Rungs {

class TextLabel;

/// Keeps the label on its object showing one text in the current language.
class LanguageUpdateText final : public Component {
public:
    void UpdateText();

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TextIdEnum id = TextIdEnum::none;
    Ref<TextLabel> currentText;
};

}  // namespace Rungs
