#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Rungs::Brask::SaveGameSystem::Security {

struct CipherSettings {
    /// Padded with spaces, or cut, to 16 characters.
    std::string m_defaultIV;
    /// The key of a database's password file; each "{0}" takes the database id.
    std::string pF;
};

/// The asset "Settings/SaveSettings".
class SaveSettings final : public DataAsset, public CipherSettings {
public:
    /// Read once, by the start-up hook or an earlier call on the main thread; after that from any thread.
    static const CipherSettings& Current();

    void Fields(FieldList& fields) override;
};

}  // namespace Rungs::Brask::SaveGameSystem::Security
