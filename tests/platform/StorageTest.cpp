/*
 * Checks what survives on disk: single files, preferences, bundled assets and the device id of a
 * data folder. Each test gets a temporary folder of its own and mostly compares the complete
 * listing of it, so a stray or lost file fails the test. Failures that the code logs are claimed
 * through ErrorLog by a part of their text.
 */
#include <cmath>
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/base/StartupError.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/storage/Assets.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;

struct Storage : testing::Test {
    ErrorLog errors;
    TempDir folder;
    // Must stay below folder, whose path it uses: members are initialised in the order of
    // declaration.
    Files::Path file = folder / "file";
};

TEST_F(Storage, WritingMakesFoldersAndLeavesNothingElseBehind) {
    // The explicit length keeps the zero byte; from the literal alone the string would end after
    // "a".
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(Files::Write(folder / "deep/er/one", "old"));
    ASSERT_TRUE(Files::Write(folder / "deep/er/one", bytes));
    ASSERT_TRUE(Files::Write(file, ""));

    EXPECT_EQ(Files::Read(folder / "deep/er/one"), bytes);
    EXPECT_EQ(Files::Read(file), "");
    // A folder reads as nothing, while an empty file reads as an empty string.
    EXPECT_EQ(Files::Read(folder / "deep"), std::nullopt);
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre(file));
    EXPECT_THAT(Files::List(folder.Path(), Files::Depth::Tree), ElementsAre(folder / "deep/er/one", file));
    EXPECT_THAT(Files::List(folder / "missing"), ElementsAre());
}

TEST_F(Storage, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    Files::Write(file, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. An ordinary process could not raise the hard limit again
    // afterwards.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool wasWritten = Files::Write(file, std::string(1000, 'x'));
    // Restored before the first expectation, because the limit holds for every file this process
    // writes, not just the one under test.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(wasWritten);
    errors.Expect("Cannot write");
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre(file));
}

TEST_F(Storage, PreferencesKeepTheirKindsAcrossLaunches) {
    Preferences before(file);
    before.SetInt("int", -7);
    // A float with no fraction must not come back as an int, which is why GetInt below answers its
    // default of 9.
    before.SetFloat("whole", 3);
    before.SetFloat("tenth", 0.1f);
    // JSON has no number for infinity, so this value needs a form of its own in the file.
    before.SetFloat("endless", INFINITY);
    before.SetString("text", "Phở \"1\"\n");
    before.SetInt("gone", 1);
    before.DeleteKey("gone");
    before.Save();

    const Preferences after(file);
    EXPECT_EQ(after.All(), before.All());
    EXPECT_EQ(after.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(after.GetInt("whole", 9), 9);
    EXPECT_FALSE(after.HasKey("gone"));
}

TEST_F(Storage, PreferencesAreWrittenOnlyAfterAChange) {
    Preferences preferences(file);
    preferences.SetInt("key", 1);
    preferences.Save();
    // With the file gone, a Save that writes anything would bring it back and be noticed.
    Files::Remove(file);

    preferences.SetInt("key", 1);
    preferences.DeleteKey("other");
    preferences.Save();
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(Storage, EveryUnreadablePreferenceFileIsKept) {
    const std::vector<std::string> contents{"", "{\"a\": 1", "[]", R"({"a": null})", R"({"a": {"float": "x"}})"};
    for (const std::string& content : contents) {
        Files::Write(file, content);
        EXPECT_TRUE(Preferences(file).All().empty());
        errors.Expect("unreadable");
    }

    std::vector<std::string> kept;
    // Files are listed in the order in which they were set aside, so the five contents must match
    // one for one.
    for (const auto& aside : Files::List(folder.Path())) kept.push_back(Files::Read(aside).value());
    EXPECT_EQ(kept, contents);
}

TEST_F(Storage, AssetsAreListedByTheNamesThatReadThem) {
    const auto names = Assets::List("art");
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(names.front().starts_with("art/"));
    EXPECT_TRUE(Assets::Read(names.front()));
}

TEST_F(Storage, TheDeviceIdStaysWithTheDataFolder) {
    const std::string id = MakeHeadlessPlatform({.dataDir = folder / "a", .seed = 1}).device->UniqueId();
    // The other seed shows that the id is read from the folder and not drawn anew.
    EXPECT_EQ(MakeHeadlessPlatform({.dataDir = folder / "a", .seed = 2}).device->UniqueId(), id);
    EXPECT_NE(MakeHeadlessPlatform({.dataDir = folder / "b", .seed = 2}).device->UniqueId(), id);
}

TEST_F(Storage, AnUnwritableDataFolderStopsTheLaunch) {
    Files::Write(file, "");
    // No folder can be made beneath a regular file.
    EXPECT_THROW(MakeHeadlessPlatform({.dataDir = file / "below"}), StartupError);
    EXPECT_THROW(MakeHeadlessPlatform({.dataDir = "/proc"}), StartupError);
}

}  // namespace
}  // namespace sizzlyn
