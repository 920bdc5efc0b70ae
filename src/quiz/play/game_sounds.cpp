/*
 * Keeps one looping music track and one interrupting sound, each behind its own handle.
 * PlaySoundCanStop pauses the music, and CheckPlayMusic lifts that pause and picks the track from
 * the rung, so a call to the first needs a later call to the second. The handle of the
 * interrupting sound is replaced on each play, so a stop reaches the latest one.
 */
#include "quiz/play/game_sounds.h"

#include "engine/core/environment.h"
#include "engine/stored/fields.h"

namespace Rungs {

void GameSounds::CheckPlayMusic(int rung, bool first) {
    const auto changeTo = [this](const Ref<AudioAsset>& track) {
        // The old loop is stopped while its handle is still held; once that is overwritten,
        // nothing here could end it.
        ascBgMusic.Stop();
        ascBgMusic = AudioManager::Play(track);
        ascBgMusic.SetLoop(true);
    };
    ascBgMusic.UnPause();
    // Unless first is set, rungs 1 to 4, 6 to 9 and 11 upwards just resume the current track.
    if (rung == 0 || first) {
        changeTo(music15);
    } else if (rung == 5) {
        changeTo(music610);
    } else if (rung == 10) {
        changeTo(Random().Range(0, 100) < 50 ? music11_15 : music11_15_2);
    }
}

void GameSounds::PlaySoundCanStop(const Ref<AudioAsset>& sound) {
    ascSoundCanStop = AudioManager::Play(sound);
    ascBgMusic.Pause();
}

void GameSounds::Fields(FieldList& fields) {
    fields("music15", music15);
    fields("music610", music610);
    fields("music11_15", music11_15);
    fields("music11_15_2", music11_15_2);
    fields("soundHelp50", soundHelp50);
    fields("soundHelpCall", soundHelpCall);
    fields("soundHelpChart", soundHelpChart);
    fields("soundHelpChange", soundHelpChange);
    fields("soundAnswerAccepted", soundAnswerAccepted);
    fields("soundChooseAnswer", soundChooseAnswer);
    fields("soundClaps", soundClaps);
    fields("soundFinalWIn", soundFinalWIn);
    fields("soundGameStart", soundGameStart);
    fields("soundPetar", soundPetar);
    fields("soundPods", soundPods);
    fields("soundRightAnswer", soundRightAnswer);
    fields("soundTimeUp", soundTimeUp);
    fields("soundTouch", soundTouch);
    fields("soundWrongAnswer", soundWrongAnswer);
}

}  // namespace Rungs
