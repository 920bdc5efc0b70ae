#pragma once

#include <span>
#include <string>

#include "tools/drive/driver.h"

// The text form of the driver, as docs/driver.md describes it.
namespace Rungs {

/// From the program's arguments, without its name. Throws `ArgumentError`.
DriverOptions ParseDriverArguments(std::span<const std::string> arguments);

/// Carries out one command and gives one line of JSON, without the line break.
std::string Answer(Driver& driver, const std::string& command);

}  // namespace Rungs
