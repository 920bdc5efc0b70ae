/*
 * Writes a progressor's numbers into a label whenever UpdateTarget is called. One view shows a
 * single chosen variable after scaling it, the other a value beside its maximum. Both keep no copy
 * of the number and format it anew in the current culture.
 */
#include "presentation/progress/text_targets.h"

#include "base/text/format.h"
#include "engine/core/environment.h"
#include "engine/stored/fields.h"
#include "presentation/progress/progressor.h"

namespace Rungs::Brask::UI::ProgressSystem {

void ProgressTargetText::UpdateTarget(const Progressor& progressor) {
    // The default multiplier turns a share into a percentage: 0.42 becomes 42, which the default
    // format shows as 42%.
    const float number = ProgressUtility::GetTargetVariableValue(progressor, targetVariable) * multiplier;
    textLabel->SetText(Format(CurrentCulture(), textFormat, number));
}

void ProgressTargetText::Fields(FieldList& fields) {
    ProgressTarget::Fields(fields);
    fields("targetVariable", targetVariable);
    fields("multiplier", multiplier);
    fields("textFormat", textFormat);
    fields("textLabel", textLabel);
}

// The chosen number fills placeholder 0 and the maximum placeholder 1, so 30 out of 120 reads
// 30/120 by default. A setting other than Value counts as AnimateValue.
void ProgressTargetTextValueAndMaxValueSimple::UpdateTarget(const Progressor& progressor) {
    const float number = targetValue == TargetValue::Value ? progressor.Value() : progressor.AnimateValue();
    textLabel->SetText(Format(CurrentCulture(), textFormat, number, progressor.MaxValue()));
}

void ProgressTargetTextValueAndMaxValueSimple::Fields(FieldList& fields) {
    ProgressTarget::Fields(fields);
    fields("targetValue", targetValue);
    fields("textFormat", textFormat);
    fields("textLabel", textLabel);
}

}  // namespace Rungs::Brask::UI::ProgressSystem
