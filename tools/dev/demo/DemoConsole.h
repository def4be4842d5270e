#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Label.h"
#include "platform/base/Log.h"

namespace sizzlyn {

/// Shows the newest lines of the log, one to a label, oldest first.
class DemoConsole final : public Component {
public:
    std::vector<Ref<Label>> rows;

private:
    struct Line {
        Log::Level level;
        std::string text;
    };

    void Hear(Log::Level level, std::string_view text);
    void OnLateUpdate() override;

    std::mutex mutex;
    std::deque<Line> lines;
    /// Last, so that it stops hearing before the lines go.
    Log::Listener listener{[this](Log::Level level, std::string_view text) { Hear(level, text); }};
};

}  // namespace sizzlyn
