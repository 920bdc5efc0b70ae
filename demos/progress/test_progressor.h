#pragma once

#include "presentation/progress/progressor.h"

namespace Rungs::Brask::UI::ProgressSystem::Example {

/// Keeps a bar's progress at `value`, and logs each value that the bar reports.
class TestProgressor final : public Component {
public:
    void SetValue(float number) { value = number; }

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnFrame() override { progressor->SetProgress(value); }

private:
    float minValue = 0, maxValue = 1, value = 0;
    Ref<Progressor> progressor;
};

}  // namespace Rungs::Brask::UI::ProgressSystem::Example
