/*
 * Gathers every layer's registration into one call, beginning with the engine, and adds a start-up
 * hook that ends the program when the save reports an access failure.
 */
#include "app/register.h"

#include "data/register.h"
#include "engine/device/main_loop.h"
#include "engine/register.h"
#include "engine/stored/type_registry.h"
#include "foundation/register.h"
#include "fsm/register.h"
#include "offline/register.h"
#include "presentation/register.h"
#include "quiz/register.h"
#include "rx/register.h"
#include "save/register.h"
#include "save/storage/access_failure.h"
#include "services/register.h"

namespace Rungs {
namespace {

/// Playing on would win money that cannot be added to the balance.
void StopIfTheSaveIsOutOfReach() {
    // The error text is appended to the message: "Disk full" gives "The saved game cannot be used.
    // Disk full".
    Slot<Brask::SaveGameSystem::AccessFailure>().listeners.Add(
        [](const std::string& error) { StopProgram("The saved game cannot be used. " + error); });
}

}  // namespace

void RegisterGame(TypeRegistry& types, const GameOptions& options) {
    RegisterEngine(types);
    RegisterFoundation(types);
    RegisterRx(types);
    RegisterSave(types);
    RegisterData(types);
    RegisterServices(types);
    RegisterPresentation(types);
    RegisterFsm(types);
    RegisterQuiz(types);
    // The only layer here that receives an option.
    RegisterOffline(types, options.houseAdverts);
    // Only the function's address is handed over; the listener is not added until the hook runs.
    types.AddStartupHook(&StopIfTheSaveIsOutOfReach);
}

}  // namespace Rungs
