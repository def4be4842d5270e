#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"

namespace sizzlyn {

enum class KroDurationMode {
    MultipleKey = 1,
    SingleKey = 2,  ///< Starting a key forgets every other.
};

/// Stopwatches by key, on game time. They are kept in a file when the app pauses or quits, and run on at the next
/// launch.
class KroDuration {
public:
    KroDuration(std::string_view fileName, KroDurationMode mode);

    /// A key that is running starts again from 0.
    void StartKey(std::string_view key);
    /// Whole seconds, with halves going to the even neighbour. 0 for an unknown key.
    int GetDuration(std::string_view key) const;
    void RemoveKey(std::string_view key);
    void ClearAll() { timers.clear(); }

    void OnLoadGame() { LoadDataFromFile(); }
    void OnPause(bool pause) { pause ? SaveAllData() : InitStartTime(); }
    void OnQuit() { SaveAllData(); }

private:
    struct Timer {
        std::string key;
        float stored = 0;
        std::optional<double> startTime;

        int WholeSeconds() const;
    };

    void LoadDataFromFile();
    void InitStartTime();
    /// Stops every key, folding its running time into the stored one.
    void SaveAllData();
    void SaveData() const;

    Files::Path dataPath;
    KroDurationMode mode;
    std::vector<Timer> timers;
};

}  // namespace sizzlyn
