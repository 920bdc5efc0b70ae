/*
 * Gathers the presentation layer's types by handing one registry to the registration function of
 * each subsystem in turn. It adds no type itself and keeps no state. A new subsystem needs both
 * its header above and its call below, or its types will not reach the registry this way.
 */
#include "presentation/register.h"

#include "presentation/audio/register.h"
#include "presentation/fly/register.h"
#include "presentation/group_button/register.h"
#include "presentation/list/register.h"
#include "presentation/loading/register.h"
#include "presentation/money/register.h"
#include "presentation/progress/register.h"
#include "presentation/tabs/register.h"
#include "presentation/toast/register.h"
#include "presentation/widgets/register.h"
#include "presentation/window/register.h"

namespace Rungs {

void RegisterPresentation(TypeRegistry& types) {
    RegisterAudioSystem(types);
    RegisterFlyEffects(types);
    RegisterProgressSystem(types);
    RegisterWindowSystem(types);
    RegisterSceneTransitionerSystem(types);
    RegisterWidgets(types);
    RegisterToastSystem(types);
    RegisterGroupButtonSystem(types);
    RegisterMoneyDisplayer(types);
    RegisterTabSystem(types);
    RegisterScrollViewAdapter(types);
}

}  // namespace Rungs
