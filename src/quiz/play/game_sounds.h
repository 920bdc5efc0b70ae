#pragma once

#include "presentation/audio/audio_manager.h"

namespace Rungs {

using Brask::AudioSystem::AudioAsset;
using Brask::AudioSystem::AudioManager;

/// The music and the sounds of a game. A part of the quiz controller.
class GameSounds {
public:
    /// Resumes the music, and changes the track when `rung` begins another third of the ladder.
    void CheckPlayMusic(int rung, bool first);
    /// Pauses the music until the next `CheckPlayMusic`.
    void PlaySoundCanStop(const Ref<AudioAsset>& sound);
    void StopSoundCanStop() const { ascSoundCanStop.Stop(); }
    void StopMusic() const { ascBgMusic.Stop(); }

    /// Adds its fields to those of the host.
    void Fields(FieldList& fields);

    Ref<AudioAsset> soundHelp50, soundHelpCall, soundHelpChart, soundHelpChange;
    Ref<AudioAsset> soundAnswerAccepted, soundChooseAnswer, soundRightAnswer, soundWrongAnswer;
    Ref<AudioAsset> soundGameStart, soundTimeUp, soundFinalWIn;
    /// A scene may set these, but nothing plays them.
    Ref<AudioAsset> soundClaps, soundPetar, soundPods, soundTouch;

private:
    Ref<AudioAsset> music15, music610, music11_15, music11_15_2;
    Brask::AudioSystem::SoundHandle ascBgMusic, ascSoundCanStop;
};

}  // namespace Rungs
