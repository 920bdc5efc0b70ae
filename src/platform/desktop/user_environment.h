#pragma once

#include <filesystem>
#include <string>

// What the user's session says, by the conventions of Linux desktops.
namespace Rungs::UserEnvironment {

/// `$XDG_DATA_HOME` and `$XDG_STATE_HOME`, or their defaults. Throw `IoError` if the user has no home folder.
std::filesystem::path DataHome();
std::filesystem::path StateHome();
/// As in "de_DE.UTF-8"; empty if none is set.
std::string Locale();
/// The video drivers worth trying, separated by commas; empty when the session has no display.
std::string VideoDrivers();

}  // namespace Rungs::UserEnvironment
