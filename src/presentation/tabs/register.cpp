/*
 * Puts the tab view and its concrete modules into the type registry under fixed names. The view
 * also gets its opening and snapping methods registered by name, while the modules are added as
 * types alone. A new module class needs its own line here to be known to the registry.
 */
#include "presentation/tabs/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/tabs/modules/tab_buttons.h"
#include "presentation/tabs/modules/tab_contents.h"
#include "presentation/tabs/modules/tab_motor_dot.h"
#include "presentation/tabs/modules/tab_scrolling.h"
#include "presentation/tabs/tab_view.h"

namespace Rungs {

void RegisterTabSystem(TypeRegistry& types) {
    using namespace Brask::TabSystem;
    using ByIndex = void (TabView::*)(int);
    using ByPath = void (TabView::*)(const std::string&);
    // OpenTab and its variants are overloaded, so the casts pick which version is meant; index and
    // path versions share one name. The OpenTab overload that takes a duration is not registered.
    types.Add<TabView>("TabView")
        .Method("OpenTab", static_cast<ByIndex>(&TabView::OpenTab))
        .Method("OpenTab", static_cast<ByPath>(&TabView::OpenTab))
        .Method("OpenTabForce", static_cast<ByIndex>(&TabView::OpenTabForce))
        .Method("OpenTabForce", static_cast<ByPath>(&TabView::OpenTabForce))
        .Method("OpenTabImmediate", static_cast<ByIndex>(&TabView::OpenTabImmediate))
        .Method("OpenTabImmediate", static_cast<ByPath>(&TabView::OpenTabImmediate))
        .Method("SnapTab", &TabView::SnapTab)
        .Method("SnapTabForce", &TabView::SnapTabForce);
    // TabButtonWithImage has no line of its own, because it leaves OnTabViewTransition abstract
    // and cannot be created.
    types.Add<TabButtonChangeColor>("TabButtonChangeColor");
    types.Add<TabButtonChangeSprite>("TabButtonChangeSprite");
    types.Add<TabButtonChangeUI>("TabButtonChangeUI");
    types.Add<TabButtonDoNothing>("TabButtonDoNothing");
    types.Add<TabContentChangeActive>("TabContentChangeActive");
    types.Add<TabContentDoNothing>("TabContentDoNothing");
    types.Add<TabInteractiveScrollViewSimple>("TabInteractiveScrollViewSimple");
    types.Add<TabMotorScrollViewSimple>("TabMotorScrollViewSimple");
    types.Add<TabMotorDotSimple>("TabMotorDotSimple");
}

}  // namespace Rungs
