/*
 * Test base that registers the types of the game's layers in turn, from the foundation up to the
 * quiz, and gives tests a short name for the shared preferences.
 */
#pragma once

#include "data/prefs/pref_saver.h"
#include "data/register.h"
#include "foundation/register.h"
#include "presentation/register.h"
#include "quiz/register.h"
#include "rx/register.h"
#include "save/register.h"
#include "services/register.h"
#include "tests/support/engine_test.h"

namespace Rungs {

/// The game's types and content, with no scene loaded.
class QuizTest : public EngineTest {
protected:
    void Register(TypeRegistry& types) override {
        for (const auto layer : {RegisterFoundation, RegisterRx, RegisterSave, RegisterData, RegisterServices,
                                 RegisterPresentation, RegisterQuiz}) {
            layer(types);
        }
    }

    // Bound to a static object, so it stays valid across Restart.
    const PrefSaver& prefs = PrefSaver::instance;
};

}  // namespace Rungs
