/*
 * Keeps the opening counters and times under one node of the default save. One call records an
 * opening, and the getters read the same fields back, so the recording also uses them for the old
 * values.
 */
#include "data/history/open_game_di.h"

#include "engine/core/environment.h"
#include "save/save_game.h"

namespace Rungs::DataSystem::OpenGame::OpenGameDI {
namespace {

using namespace Brask::SaveGameSystem;

SGNode OpenGameNode() {
    return SaveGame::Default()[openGame_key];
}

bool IsFirstTimeOpenGameUndefined() {
    return OpenGameNode()[firstTimeOpenGame_key].GetNodeType() == NodeType::Undefined;
}

}  // namespace

void IncreaseNumberOfTimeOpenGame() {
    const DateTime now = Now();
    const SGNode node = OpenGameNode();
    node[numberOfTimeOpenGame_key].SetInt(NumberOfTimeOpenGame() + 1);
    // Must come before the last time is overwritten below. Last opened on 3 May at 23:50 and now
    // on 4 May at 00:10, the day count rises; another opening on 4 May leaves it.
    if (now.Date() > LastTimeOpenGame().Date())
        node[numberOfDayOpenGame_key].SetInt(NumberOfDayOpenGame() + 1);
    node[lastTimeOpenGame_key].SetDateTime(now);
    if (IsFirstTimeOpenGameUndefined()) node[firstTimeOpenGame_key].SetDateTime(now);
}

int NumberOfTimeOpenGame() {
    return OpenGameNode()[numberOfTimeOpenGame_key].GetInt();
}

int NumberOfDayOpenGame() {
    return OpenGameNode()[numberOfDayOpenGame_key].GetInt();
}

DateTime LastTimeOpenGame() {
    return OpenGameNode()[lastTimeOpenGame_key].GetDateTime();
}

DateTime FirstTimeOpenGame() {
    return OpenGameNode()[firstTimeOpenGame_key].GetDateTime();
}

bool IsIn24hFromFirstTimeOpenGame() {
    return Now() - FirstTimeOpenGame() <= TimeSpan::FromHours(24);
}

int GetRetention() {
    // Both sides are cut to midnight: first opened at 23:00 and now 01:00 the next day gives one
    // day and one second, of which `Days()` keeps 1.
    return (Now().Date().AddSeconds(1) - FirstTimeOpenGame().Date()).Days();
}

}  // namespace Rungs::DataSystem::OpenGame::OpenGameDI
