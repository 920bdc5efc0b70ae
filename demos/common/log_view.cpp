/*
 * Collects log entries in a sink and joins them into the label's text late in the frame. The sink
 * and the frame share the entries and the changed flag under one lock.
 */
#include "demos/common/log_view.h"

#include "engine/essentials.h"
#include "engine/ui/text_label.h"

namespace Rungs {

void LogView::Fields(FieldList& fields) {
    fields("entryCount", entryCount);
}

void LogView::OnCreate() {
    sink.emplace([this](LogKind kind, std::string_view text) {
        const std::lock_guard guard(lock);
        entries.push_back(kind == LogKind::Info ? std::string(text) + "\n" : Log::Line(kind, text));
        if (std::ssize(entries) > entryCount) entries.pop_front();
        changed = true;
    });
}

void LogView::OnLateFrame() {
    std::string text;
    {
        const std::lock_guard guard(lock);
        if (!std::exchange(changed, false)) return;
        for (const std::string& entry : entries) text += entry;
    }
    // Set outside the lock: an entry logged from here would otherwise wait on a mutex that this
    // thread holds.
    GetComponent<TextLabel>()->SetText(text);
}

}  // namespace Rungs
