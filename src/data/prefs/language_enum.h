#pragma once

namespace Rungs {

/// The game's languages, named by region code. The values are stored in the preferences.
enum class LanguageEnum {
    BR,
    CO,
    CZ,
    DE,
    EN,
    ES,
    FR,
    GB,
    GR,
    HU,
    IT,
    NL,
    PL,
    PR,
    RO,
    RU,
    TR,
    VN,
    KR,
    IN,
    NO,
    DK
};

inline constexpr int kLanguageCount = static_cast<int>(LanguageEnum::DK) + 1;

}  // namespace Rungs
