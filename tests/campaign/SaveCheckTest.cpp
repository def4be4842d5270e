/*
 * Checks that SaveCheck raises an error when a save is mishandled around a restart. The fixture
 * writes a real save and keeps its bytes; each test then restarts the app or damages the file, and
 * expects a DriverError from the step or the restart that follows.
 */
#include <gmock/gmock.h>

#include "foundation/data/DataController.h"
#include "tests/support/Journey.h"
#include "tools/dev/campaign/SaveCheck.h"
#include "tools/driver/Shopping.h"

namespace sizzlyn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SaveCheckTest : public Journey {
protected:
    SaveCheckTest() {
        LoadPlayer(20);
        DataController::instance->SaveData(false);
        game.Advance(1);
        // Read only after the game has been advanced past SaveData; value() throws if there is no
        // file to read.
        last = Files::Read(path).value();
    }

    const Files::Path path = game.DataDir() / DataController::FILE_NAME;
    std::string last;
    SaveCheck saves{game};
};

TEST_F(SaveCheckTest, TheNextAppMayLoadOnlyTheLastSave) {
    saves.Restart(Driver::Ending::Kill, 0);
    DataController::instance->LoadLocalData();
    EXPECT_NO_THROW(game.Step());

    saves.Restart(Driver::Ending::Quit, 3600);
    // Resets the data where the first half loaded it, so the same step now has to fail.
    DataController::instance->ResetData();
    EXPECT_THAT([&] { game.Step(); }, ThrowsMessage<DriverError>(HasSubstr("the app loaded the save of")));
}

TEST_F(SaveCheckTest, NothingMayWriteOverTheSaveBeforeItIsLoaded) {
    saves.Restart(Driver::Ending::Kill, 0);
    Files::Write(path, last + "more");
    EXPECT_THAT([&] { game.Step(); }, ThrowsMessage<DriverError>(HasSubstr("written over")));
}

TEST_F(SaveCheckTest, ASaveCutShortIsCaughtBeforeTheRestart) {
    // Empty, half, and one byte short. Each cut is taken from the intact copy, so the passes don't
    // build on one another.
    for (const std::size_t length : {std::size_t{0}, last.size() / 2, last.size() - 1}) {
        Files::Write(path, last.substr(0, length));
        EXPECT_THAT([&] { saves.Restart(Driver::Ending::Kill, 0); },
                    ThrowsMessage<DriverError>(HasSubstr(fmt::format("{} bytes that is not whole", length))));
    }
}

}  // namespace
}  // namespace sizzlyn
