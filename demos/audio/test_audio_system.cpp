/*
 * Polls the number keys each frame and hands the stored sound and volumes to the audio manager. A
 * changed volume field has no effect until its key is pressed again.
 */
#include "demos/audio/test_audio_system.h"

#include "engine/input/input.h"
#include "engine/stored/fields.h"
#include "presentation/audio/audio_manager.h"

namespace Rungs::Brask::AudioSystem::Demo {

void TestAudioSystem::Fields(FieldList& fields) {
    fields("importantClick", importantClick);
    fields("normalClick", normalClick);
    fields("musicVolume", musicVolume);
    fields("sfxVolume", sfxVolume);
    fields("uiVolume", uiVolume);
}

void TestAudioSystem::OnFrame() {
    // The tests are independent, so keys that go down in the same frame all act.
    if (Input::WasKeyPressed("0")) AudioManager::Play(importantClick);
    if (Input::WasKeyPressed("1")) AudioManager::SetVolumeAndSave(VolumeType::Music, musicVolume);
    if (Input::WasKeyPressed("2")) AudioManager::SetVolumeAndSave(VolumeType::SFX, sfxVolume);
    if (Input::WasKeyPressed("3")) AudioManager::SetVolumeAndSave(VolumeType::UI, uiVolume);
}

}  // namespace Rungs::Brask::AudioSystem::Demo
