#pragma once

#include "data/prefs/language_enum.h"
#include "quiz/popup/popup_base.h"

namespace Rungs {

class Button;
class Image;
class TextLabel;

/// One entry of the language list. A tap makes its language the current one, and announces the change.
class LanguageItem final : public Component {
public:
    void UpdateUI(LanguageEnum language);
    /// Marks the entry if its language is the current one.
    void CheckCurrentLanguage();

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Ref<Button> currentButtonLanguage;
    Ref<Image> flagImage;
    Ref<SceneObject> choosedItem;
    Ref<TextLabel> textLanguage;
    LanguageEnum itemLanguage = LanguageEnum::EN;
};

/// The list of all languages. It opens at the current one, and stays open after a choice.
class PopupLanguage final : public UI::PopupBase {
public:
    static Ref<PopupLanguage> Get() { return OfWindow<PopupLanguage>("popup language"); }

    void Fields(FieldList& fields) override;

private:
    void OnWindowOpen(UI::WindowEventData& data) override;
    void ScrollTo(const Transform& entry);

    Ref<LanguageItem> languageItemTemplate;
    /// The content of a scroll view.
    Ref<Transform> contentTransform;
};

}  // namespace Rungs
