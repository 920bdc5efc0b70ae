#pragma once

#include <filesystem>

namespace Rungs {

/// A new empty folder that is removed with all its content.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Get() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Rungs
