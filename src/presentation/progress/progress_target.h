#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace Rungs::Brask::UI::ProgressSystem {

class Progressor;

/// Where an editing tool should offer the bar and its views.
namespace ComponentMenuUtility {

inline constexpr std::string_view kProgressSystem = "Brask/UI/Progress System/";
inline constexpr std::string_view kTargets = "Brask/UI/Progress System/Targets/";

}  // namespace ComponentMenuUtility

enum class TargetProgress { Progress, AnimateProgress, InverseProgress, InverseAnimateProgress };

enum class TargetVariable {
    MinValue,
    MaxValue,
    Value,
    AnimateValue,
    Progress,
    AnimateProgress,
    InverseProgress,
    InverseAnimateProgress,
};

enum class TargetValue { Value, AnimateValue, InverseValue, InverseAnimateValue };

/// A choice outside its enumeration is a logged error, and gives the progress.
namespace ProgressUtility {

float GetTargetProgressValue(const Progressor& progressor, TargetProgress targetProgress);
float GetTargetVariableValue(const Progressor& progressor, TargetVariable targetVariable);

}  // namespace ProgressUtility

/// A view of a `Progressor`, which updates it whenever anything changes.
class ProgressTarget : public Component {
public:
    virtual void UpdateTarget(const Progressor& progressor) = 0;
    /// A kind that controls one component takes it from its own object here. A file that leaves the component
    /// out gets the same.
    virtual void Reset() {}
    void Fields(FieldList& fields) override;
};

/// A view of one of the four progresses.
class ProgressShareTarget : public ProgressTarget {
public:
    void UpdateTarget(const Progressor& progressor) final {
        Show(ProgressUtility::GetTargetProgressValue(progressor, targetProgress));
    }
    void Fields(FieldList& fields) override;

    TargetProgress targetProgress = TargetProgress::AnimateProgress;

private:
    virtual void Show(float progress) = 0;
};

}  // namespace Rungs::Brask::UI::ProgressSystem
