/*
 * Forwards an icon and a caption to an image and a label, keeping no copy of either. Both
 * references must be set before an accessor is called, since each dereferences one directly.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace Rungs {

/// An icon with a caption.
class ItemIconAndText final : public Component {
public:
    Ref<Sprite> Icon() const { return imageIcon->GetSprite(); }
    void SetIcon(Ref<Sprite> icon) { imageIcon->SetSprite(std::move(icon)); }
    const std::string& Text() const { return txtText->Text(); }
    void SetText(const std::string& text) { txtText->SetText(text); }

    void Fields(FieldList& fields) override;

private:
    Ref<Image> imageIcon;
    Ref<TextLabel> txtText;
};

}  // namespace Rungs
