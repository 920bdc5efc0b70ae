/*
 * Polls a key each frame to replay one particle effect, and reports while it plays.
 */
#include "demos/widgets/test_ui_particles.h"

#include "engine/input/input.h"
#include "engine/stored/fields.h"
#include "foundation/extensions/particle_system_extension.h"

namespace Rungs::Brask::UI::Example {

void TestUIParticles::OnFrame() {
    if (Input::WasKeyPressed("1")) ParticleSystemExtension::Restart(*particles);
    // Tested after the restart, so it sees what a key press in this same frame has done.
    if (particles->IsPlaying()) Log::Info("Is Playing");
}

void TestUIParticles::Fields(FieldList& fields) {
    fields("particles", particles);
}

}  // namespace Rungs::Brask::UI::Example
