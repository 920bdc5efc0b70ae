#pragma once

#include <string>

#include "engine/ui/text_label.h"
#include "presentation/progress/progress_target.h"

// The views that write numbers into a label, through a composite format in the current culture.
namespace Rungs::Brask::UI::ProgressSystem {

class ProgressTargetText final : public ProgressTarget {
public:
    void UpdateTarget(const Progressor& progressor) override;
    void Reset() override { textLabel = GetComponent<TextLabel>(); }
    void Fields(FieldList& fields) override;

    TargetVariable targetVariable = TargetVariable::AnimateProgress;
    float multiplier = 100;
    std::string textFormat = "{0:0}%";
    Ref<TextLabel> textLabel;
};

/// The format gets the value and the maximum.
class ProgressTargetTextValueAndMaxValueSimple final : public ProgressTarget {
public:
    enum class TargetValue { Value, AnimateValue };

    void UpdateTarget(const Progressor& progressor) override;
    void Reset() override { textLabel = GetComponent<TextLabel>(); }
    void Fields(FieldList& fields) override;

    TargetValue targetValue = TargetValue::AnimateValue;
    std::string textFormat = "{0:0}/{1:0}";
    Ref<TextLabel> textLabel;
};

}  // namespace Rungs::Brask::UI::ProgressSystem
