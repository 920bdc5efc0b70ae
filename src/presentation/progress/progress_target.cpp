/*
 * Turns a view's choice into a number read from a `Progressor`, and loads the settings that views
 * share. `ProgressShareTarget::UpdateTarget` hands the chosen progress to `Show`, so a view of
 * that kind never has to read the bar itself.
 */
#include "presentation/progress/progress_target.h"

#include "engine/stored/fields.h"
#include "presentation/progress/progressor.h"

namespace Rungs::Brask::UI::ProgressSystem {

float ProgressUtility::GetTargetProgressValue(const Progressor& progressor, TargetProgress targetProgress) {
    switch (targetProgress) {
        case TargetProgress::Progress:
            return progressor.Progress();
        case TargetProgress::AnimateProgress:
            return progressor.AnimateProgress();
        case TargetProgress::InverseProgress:
            return progressor.InverseProgress();
        case TargetProgress::InverseAnimateProgress:
            return progressor.InverseAnimateProgress();
    }
    // Reached only by a number that names no enumerator, since each case returns.
    Log::Error("Not code for targetProgress: " + EnumName(targetProgress));
    return progressor.Progress();
}

// The first four choices are in the units of the value, the others are shares of the range. For a
// value of 2 in a range of 0 to 8, `Value` gives 2, `Progress` 0.25 and `InverseProgress` 0.75.
float ProgressUtility::GetTargetVariableValue(const Progressor& progressor, TargetVariable targetVariable) {
    switch (targetVariable) {
        case TargetVariable::MinValue:
            return progressor.MinValue();
        case TargetVariable::MaxValue:
            return progressor.MaxValue();
        case TargetVariable::Value:
            return progressor.Value();
        case TargetVariable::AnimateValue:
            return progressor.AnimateValue();
        case TargetVariable::Progress:
            return progressor.Progress();
        case TargetVariable::AnimateProgress:
            return progressor.AnimateProgress();
        case TargetVariable::InverseProgress:
            return progressor.InverseProgress();
        case TargetVariable::InverseAnimateProgress:
            return progressor.InverseAnimateProgress();
    }
    Log::Error("Not code for targetVariable: " + EnumName(targetVariable));
    return progressor.Progress();
}

void ProgressTarget::Fields(FieldList& fields) {
    // Has to run before a derived class lists its own fields, so that what the file holds replaces
    // what `Reset` chose. An override therefore calls its base first.
    if (fields.IsLoading()) Reset();
}

void ProgressShareTarget::Fields(FieldList& fields) {
    ProgressTarget::Fields(fields);
    fields("targetProgress", targetProgress);
}

}  // namespace Rungs::Brask::UI::ProgressSystem
