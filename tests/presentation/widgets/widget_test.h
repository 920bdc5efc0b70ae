/*
 * Gives widget tests a UiTest whose type registry knows the audio types as well as the widgets.
 */
#pragma once

#include "presentation/audio/register.h"
#include "presentation/widgets/register.h"
#include "tests/support/ui_test.h"

namespace Rungs {

class WidgetTest : public UiTest {
protected:
    void Register(TypeRegistry& types) override {
        RegisterAudioSystem(types);
        RegisterWidgets(types);
    }
};

}  // namespace Rungs
