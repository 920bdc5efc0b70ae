/*
 * Gathers the components of the demonstrations into one registry, some added directly and the
 * others through a function for each group. The strings are independent of the C++ names, so
 * renaming a class leaves its registered name as it was.
 */
#include "demos/register.h"

#include "demos/audio/test_audio_system.h"
#include "demos/common/log_view.h"
#include "demos/data/register.h"
#include "demos/fsm/register.h"
#include "demos/list/numbered_cells.h"
#include "demos/pool/test_pool_system.h"
#include "demos/progress/register.h"
#include "demos/rewards/register.h"
#include "demos/rx/register.h"
#include "demos/save/register.h"
#include "demos/services/test_adverts.h"
#include "demos/tabs/register.h"
#include "demos/widgets/test_ui_particles.h"
#include "demos/windows/register.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterDemos(TypeRegistry& types) {
    types.Add<LogView>("LogView");
    types.Add<Brask::PoolSystem::Demo::TestPoolSystem>("TestPoolSystem");
    types.Add<Brask::AudioSystem::Demo::TestAudioSystem>("TestAudioSystem");
    RegisterFsmDemos(types);
    RegisterWindowDemos(types);
    RegisterRxDemos(types);
    RegisterDataDemos(types);
    RegisterSaveDemos(types);
    // Defined in `demos/services/test_adverts.cpp`, beside the component that it registers.
    RegisterServiceDemos(types);
    RegisterProgressDemos(types);
    RegisterTabDemos(types);
    // The other components added directly here register no method.
    types.Add<NumberedCells>("NumberedCells").Method("Fill", &NumberedCells::Fill);
    types.Add<Brask::UI::Example::TestUIParticles>("TestUIParticles");
    RegisterRewardDemos(types);
}

}  // namespace Rungs
