/*
 * Checks that a save which cannot be written leaves the previous one whole. A guard object shrinks
 * the process's file size limit for one block, the game saves inside it, and a relaunch then has
 * to find the old progress.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "foundation/data/DataController.h"
#include "tests/support/Journey.h"
#include "tools/driver/Shopping.h"

namespace sizzlyn {
namespace {

using testing::HasSubstr;

/// While it lives, every write that would take a file past a few bytes fails, as on a disk with no room left.
class FullDisk {
public:
    // Ignored before the limit is set, since the signal would otherwise end the process. Ignored,
    // it lets the write return an error.
    FullDisk() : quietly(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit shrinks. Lowering the hard one could not be undone without
        // privileges.
        const rlimit tight{100, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        // The limit is lifted before the signal's old handling returns.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, quietly);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
    void (*quietly)(int);
};

class FullDiskTest : public Journey {
protected:
    static DataController& Data() { return *DataController::instance; }

    const Files::Path path = game.DataDir() / DataController::FILE_NAME;
};

TEST_F(FullDiskTest, TheSaveOnDiskOutlivesAWriteThatFindsNoRoomAndARelaunch) {
    LoadPlayer(20);
    Data().SetGold(500);
    Data().SaveData(false);
    game.Advance(1);
    const std::string saved = Files::Read(path).value();
    {
        // The block ends the shortage before the files are compared and the game relaunched.
        const FullDisk full;
        Data().AddGold(250);
        Data().SaveData(false);
        game.Advance(1);
    }
    const std::vector<std::string> failures = errors.Take();
    EXPECT_THAT(failures, testing::Contains(HasSubstr(fmt::format("Cannot write {}", path.string()))));
    EXPECT_THAT(failures, testing::Each(HasSubstr("Cannot write")));
    EXPECT_EQ(Files::Read(path), saved);

    // A kill keeps the 750 gold in memory from being saved now that there is room.
    game.Restart(Driver::Ending::Kill);
    Data().LoadLocalData();
    EXPECT_EQ(Data().Gold(), 500);
    EXPECT_EQ(Data().GetTotalKeyGranted(), 20);
    std::vector<std::string> names;
    for (const Files::Path& file : Files::List(game.DataDir())) names.push_back(file.filename().string());
    EXPECT_THAT(names, testing::Each(testing::Not(testing::StartsWith(fmt::format(".{}", DataController::FILE_NAME)))))
        << "a write's leftovers";
    EXPECT_THAT(names, testing::Contains(std::string(DataController::FILE_NAME)));
}

}  // namespace
}  // namespace sizzlyn
