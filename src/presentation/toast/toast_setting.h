#pragma once

#include <tuple>

#include "engine/assets/asset.h"
#include "presentation/toast/toast_fly_up.h"
#include "presentation/toast/toast_multiple.h"
#include "presentation/toast/toast_single.h"

namespace Rungs::Brask::ToastSystem {

/// Names the template of each kind of toast.
class ToastSetting final : public DataAsset {
public:
    /// Empty when the framework's resource folder has none.
    static Ref<ToastSetting> Instance();

    /// Empty for a kind that is left to its default template.
    template <class Kind>
    Ref<Kind>& TemplateOf() {
        return std::get<Ref<Kind>>(templates);
    }

    void Fields(FieldList& fields) override;

private:
    std::tuple<Ref<ToastSingle>, Ref<ToastMultiple>, Ref<ToastFlyUp>> templates;
};

}  // namespace Rungs::Brask::ToastSystem
