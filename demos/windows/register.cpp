/*
 * Registers the window demonstration components, giving each a text name and, for those driven
 * from outside, a table from method names to member functions.
 */
#include "demos/windows/register.h"

#include "demos/windows/demo_keys.h"
#include "demos/windows/test_window_system.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterWindowDemos(TypeRegistry& types) {
    // No methods are listed, as this component works through its lifecycle overrides.
    types.Add<Brask::WindowSystem::Demo::TestWindowSystem>("TestWindowSystem");
    types.Add<LoadingKeys>("LoadingKeys")
        .Method("Load", &LoadingKeys::Load)
        .Method("LoadHeld", &LoadingKeys::LoadHeld);
    types.Add<ToastKeys>("ToastKeys")
        .Method("ShowSingle", &ToastKeys::ShowSingle)
        .Method("ShowMultiple", &ToastKeys::ShowMultiple)
        .Method("ShowFlyUp", &ToastKeys::ShowFlyUp);
    // The four handlers share one signature, each taking the member that the event concerns.
    types.Add<GroupLog>("GroupLog")
        .Method("OnSelect", &GroupLog::OnSelect)
        .Method("OnSelected", &GroupLog::OnSelected)
        .Method("OnSelectedAgain", &GroupLog::OnSelectedAgain)
        .Method("OnUnSelected", &GroupLog::OnUnSelected);
}

}  // namespace Rungs
