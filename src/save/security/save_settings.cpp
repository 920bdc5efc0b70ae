/*
 * Loads the cipher settings from their asset once and hands out the same copy from then on.
 */
#include "save/security/save_settings.h"

#include "engine/core/slot.h"
#include "engine/stored/fields.h"

namespace Rungs::Brask::SaveGameSystem::Security {
namespace {

struct LoadedSettings {
    // Copies only the `CipherSettings` part, so readers on other threads do not touch the asset.
    const CipherSettings values = *Assets::Require<SaveSettings>("Settings/SaveSettings");
};

}  // namespace

const CipherSettings& SaveSettings::Current() {
    return Slot<LoadedSettings>().values;
}

void SaveSettings::Fields(FieldList& fields) {
    fields("m_defaultIV", m_defaultIV);
    fields("pF", pF);
}

}  // namespace Rungs::Brask::SaveGameSystem::Security
