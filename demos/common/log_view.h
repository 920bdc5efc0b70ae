#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "base/core/log.h"
#include "engine/core/component.h"

namespace Rungs {

/// Shows the latest log entries on its object's label, for demonstrations that speak through the log.
class LogView final : public Component {
public:
    void Fields(FieldList& fields) override;
    /// Early enough to hear the other components' creation.
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override { sink.reset(); }

private:
    int entryCount = 12;

    std::mutex lock;
    std::deque<std::string> entries;
    bool changed = false;
    std::optional<LogSink> sink;
};

}  // namespace Rungs
