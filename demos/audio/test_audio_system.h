#pragma once

#include "engine/core/component.h"
#include "presentation/audio/audio_asset.h"

namespace Rungs::Brask::AudioSystem::Demo {

/// Key 0 plays a sound; keys 1, 2 and 3 set and save the volumes of music, effects and the interface.
class TestAudioSystem final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnFrame() override;

private:
    Ref<AudioAsset> importantClick, normalClick;
    float musicVolume = 1, sfxVolume = 1, uiVolume = 1;
};

}  // namespace Rungs::Brask::AudioSystem::Demo
