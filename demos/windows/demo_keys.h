#pragma once

#include <string>

#include "presentation/group_button/element_button.h"

// What the keys of the demonstrations call.
namespace Rungs {

/// Changes scene through the default loading screen.
class LoadingKeys final : public Component {
public:
    void Load(const std::string& scene);
    /// Holds the new scene back for a few seconds.
    void LoadHeld(const std::string& scene);
};

/// Shows numbered notices of the three kinds.
class ToastKeys final : public Component {
public:
    void ShowSingle();
    void ShowMultiple();
    /// From its own object.
    void ShowFlyUp();

private:
    std::string NextText() { return "Notice " + std::to_string(++shown); }

    int shown = 0;
};

/// Logs a group's events, and vetoes the member named "Locked".
class GroupLog final : public Component {
public:
    using Member = Ref<Brask::GroupButtonSystem::ElementButton>;

    void OnSelect(Member button);
    void OnSelected(Member button);
    void OnSelectedAgain(Member button);
    void OnUnSelected(Member button);
};

}  // namespace Rungs
