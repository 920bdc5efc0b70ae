/*
 * Stores the component's settings and subscribes a logger to the bar's reports. The bar itself is
 * driven from `OnFrame`, in the header.
 */
#include "demos/progress/test_progressor.h"

#include "base/text/format.h"
#include "engine/core/environment.h"
#include "engine/stored/fields.h"

namespace Rungs::Brask::UI::ProgressSystem::Example {

void TestProgressor::Fields(FieldList& fields) {
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("value", value);
    fields("progressor", progressor);
}

// `progressor` has to be set by now, as it is dereferenced at once.
void TestProgressor::OnCreate() {
    progressor->onValueChanged.AddListener(
        {this, [](float reported) { Log::Info(Format(CurrentCulture(), "OnValueChanged: {0}", reported)); }});
}

}  // namespace Rungs::Brask::UI::ProgressSystem::Example
