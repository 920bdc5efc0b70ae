/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it on
 * destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>

#include "base/core/error.h"

namespace Rungs {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "rungs-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real name only afterwards.
    if (!mkdtemp(pattern.data())) throw Error("Cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Rungs
