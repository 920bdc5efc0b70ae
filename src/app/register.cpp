#include "app/register.h"

#include "data/register.h"
#include "engine/register.h"
#include "foundation/register.h"
#include "fsm/register.h"
#include "offline/register.h"
#include "presentation/register.h"
#include "quiz/register.h"
#include "rx/register.h"
#include "save/register.h"
#include "services/register.h"

namespace Rungs {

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
    RegisterOffline(types, options.houseAdverts);
}

}  // namespace Rungs
