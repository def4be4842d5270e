/*
 * Checks the save format and the file that carries it, from the bytes of the frame up to what a
 * load does to the neighbouring files. The SaveStreamTest cases work on strings alone. The
 * SaveFileTest cases share a fixture that gives each test its own folder, and they compare the
 * bytes on disk with what Wrap and ToJson produce, so they test Save and Load from outside. A load
 * that refuses a file reports an error, which the test names through ErrorLog.
 */
#include <chrono>
#include <csignal>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/data/content/ItemsData.h"
#include "foundation/data/save/GameData.h"
#include "foundation/data/save/SaveFile.h"
#include "foundation/data/save/SaveStream.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempDir.h"

namespace sizzlyn {
namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes: built from a plain literal, the string would end at the first
// of them, which here is its very first byte.
const std::string HEADER = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00"s;

// The number of levels only serves to set the length of the save, while gold tells one save from
// another.
GameData SaveWith(int gold, int levels = 1) {
    GameData save;
    save.gold = gold;
    for (int id = 1; id <= levels; ++id) save.levelStates.push_back({1, id, 2});
    return save;
}

class SaveFileTest : public testing::Test {
protected:
    ErrorLog errors;
    TempDir folder;
    // Must stay below folder, because members are initialized in the order of their declaration
    // and this one asks folder for its path.
    SaveFile file{folder.Path() / "data.dat"};
};

TEST(SaveStreamTest, WritesTheLengthSevenBitsAtATime) {
    // The low seven bits come first, and each byte but the last has 128 added. So 300 = 2 * 128 +
    // 44 becomes 44 + 128 = 0xAC and then 0x02, and 16384 needs two groups of zeros before its 1.
    const std::pair<std::size_t, std::string> cases[] = {
        {0, "\x00"s}, {127, "\x7F"}, {128, "\x80\x01"}, {300, "\xAC\x02"}, {16384, "\x80\x80\x01"}};
    for (const auto& [size, length] : cases) {
        const std::string text(size, 'x');
        const std::string bytes = SaveStream::Wrap(text);
        EXPECT_EQ(bytes, HEADER + length + text + "\x0B") << size;
        // Unwrap goes by the stored length, so bytes after the end mark do not matter.
        EXPECT_EQ(SaveStream::Unwrap(bytes + "left over from a longer save"), text) << size;
    }
}

TEST(SaveStreamTest, RefusesLengthsThatLie) {
    // The first length is 2^35 - 1, far beyond the two characters present. The second does mean 2,
    // but spends six bytes on it. The third says 1, so the end mark is not where it should be.
    for (const std::string& rest : {"\xFF\xFF\xFF\xFF\x7F{}\x0B"s, "\x82\x80\x80\x80\x80\x00{}\x0B"s, "\x01{}\x0B"s}) {
        EXPECT_FALSE(SaveStream::Unwrap(HEADER + rest));
    }
}

TEST_F(SaveFileTest, AFreshSaveIsExactlyTheseBytes) {
    const ItemsData items{{{.id = 100000}}};
    const auto restaurant = SampleRestaurant(1, {SampleMachine(1500)}, {SampleIngredient(1000)});
    ASSERT_TRUE(file.Save(GameData(items, {restaurant}, {{1, 1}}, 857206800.25)));

    // Spelling and order of the keys are part of the format, odd spellings included. A renamed key
    // would count as absent in existing saves, and its value would read as zero.
    const std::string json =
        R"({"xp":0,"gold":0,"ruby":0,"energy":5,"rank":0,"energyTimeStamp":857206800.25,)"
        R"("unlimitedEnergyTimeStamp":0,"IceCreamTimeStamp":857206800.25,"videoRewardTimeStamp":857206800.25,)"
        R"("unlimitedEnergyTime":0,"IceCreamTimeDuration":0,"videoRewardDuration":0,"highestRestaurant":0,)"
        R"("restaunrantUnlockReward":0,"gameResultRecords":[-1,-1,-1,-1,-1],"adsRewardRecords":[0,0,0,0,0],)"
        R"("restaurantRewardRecords":[],"itemStates":[{"id":100000,"quantity":0,"hasClaimFree":false}],)"
        R"("machineStates":[{"id":1500,"level":1}],"ingredientStates":[{"id":1000,"level":1}],)"
        R"("levelStates":[{"chapterId":1,"id":1,"level":0}],"achivementDatas":{"ListAchivementData":[]},)"
        R"("completedTutorials":[],"IceCreamLevel":0,"userID":"","SaveTime":0,"IapDaily":0,"userIapValue":0,)"
        R"("keyBoxChapter":1,"isShowLogin":false,"isNewUser":false,"payingType":"f1","RemoveAds":0,)"
        R"("hasClaimLoginReward":0,"Subscribed":0,"isFirstIAP":false,"isFirstJoinGamePlay":false,)"
        R"("isUnlockRes2Tracking":false,"isUnlockRes3Tracking":false})";
    // Two length bytes cover texts of 128 to 16383 characters, which this one stays within. A size
    // of 1000, for instance, gives 1000 % 128 + 128 = 232 and then 1000 / 128 = 7.
    const std::string length{static_cast<char>(json.size() % 128 + 128), static_cast<char>(json.size() / 128)};
    EXPECT_EQ(Files::Read(file.Path()), HEADER + length + json + "\x0B");
}

TEST_F(SaveFileTest, ValuesComeBackUnchanged) {
    GameData save;
    // Chosen to break on a lossy path: this number is above 2^53, so a double could not hold all
    // its digits. The time stamp needs 16 digits, and the name needs escapes as well as a
    // character outside ASCII.
    save.SaveTime = 639'394'884'001'234'567;
    save.energyTimeStamp = 857206800.1234567;
    save.IapDaily = 4.99f;
    save.userID = "Zoë \"the chef\"\n";
    save.achivementDatas.ListAchivementData = {{"Achivement_1", 7, 2}};
    file.Save(save);

    const GameData loaded = file.Load<GameData>().value();
    EXPECT_EQ(loaded.SaveTime, save.SaveTime);
    EXPECT_EQ(loaded.energyTimeStamp, save.energyTimeStamp);
    EXPECT_EQ(loaded.IapDaily, save.IapDaily);
    EXPECT_EQ(loaded.userID, save.userID);
    EXPECT_EQ(loaded.achivementDatas.ListAchivementData.at(0).CurrentValue, 7);
}

TEST_F(SaveFileTest, AbsentKeysReadAsZeroAndUnknownOnesAreIgnored) {
    Files::Write(file.Path(), SaveStream::Wrap(R"({"gold":12,"fromANewerVersion":[1]})"));
    const GameData loaded = file.Load<GameData>().value();
    EXPECT_EQ(loaded.gold, 12);
    // A fresh save has energy 5, so the zero shows that the values of a new player are not filled
    // in for absent keys.
    EXPECT_EQ(loaded.energy, 0);
    EXPECT_EQ(loaded.payingType, "");
}

TEST_F(SaveFileTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    // The first two fail at the frame. The others are framed correctly and fail at the JSON: cut
    // short, an array instead of an object, and a number beyond 32 bits.
    const std::string damaged[] = {"", "junk", SaveStream::Wrap("{\"gold\":"), SaveStream::Wrap("[]"),
                                   SaveStream::Wrap(R"({"gold":99999999999})")};
    for (const std::string& bytes : damaged) {
        Files::Write(file.Path(), bytes);
        EXPECT_FALSE(file.Load<GameData>());
        errors.Expect("Cannot read");
        EXPECT_TRUE(file.Save(SaveWith(1)));
    }

    // Five refusals must leave five copies with their bytes intact. If two of them shared a name,
    // the later would replace the earlier and the comparison would come up short.
    std::vector<std::string> kept;
    for (const Files::Path& path : Files::List(folder.Path())) {
        EXPECT_THAT(path.filename().string(), testing::StartsWith("data.dat"));
        if (path != file.Path()) kept.push_back(Files::Read(path).value());
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(SaveFileTest, KillingAProcessThatSavesInALoopLeavesOneSaveOrTheOther) {
    // Of very different lengths, so that a mixture of the two could not pass for either.
    const GameData saves[] = {SaveWith(1, 3000), SaveWith(2, 10)};
    const std::string whole[] = {SaveStream::Wrap(ToJson(saves[0])), SaveStream::Wrap(ToJson(saves[1]))};
    ASSERT_TRUE(file.Save(saves[0]));

    std::set<std::string> seen;
    // Runs 60 rounds in any case, and up to 600 while only one of the two saves has turned up.
    for (int round = 0; round < 60 || (seen.size() < 2 && round < 600); ++round) {
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        if (saver == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test. It
            // starts with the first save in even rounds and with the second in odd ones.
            for (unsigned turn = round;; ++turn) file.Save(saves[turn % 2]);
        }
        // The wait grows from nothing to about 19 ms in round 59, which moves the kill to
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 317));
        kill(saver, SIGKILL);
        // The file is read only after the child has ended, so nothing can still be writing to it.
        waitpid(saver, nullptr, 0);

        const std::string bytes = Files::Read(file.Path()).value();
        ASSERT_TRUE(bytes == whole[0] || bytes == whole[1])
            << "round " << round << " left " << bytes.size() << " bytes";
        seen.insert(bytes);
    }
    EXPECT_EQ(seen.size(), 2u) << "the process never got as far as saving";

    // A kill in the middle of a write leaves its temporary file, which the next load clears away.
    ASSERT_TRUE(file.Load<GameData>());
    EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre(file.Path()));
}

TEST_F(SaveFileTest, ALoadClearsOnlyTheTemporaryFilesOfItsOwnFile) {
    ASSERT_TRUE(file.Save(SaveWith(1)));
    const std::string gone = ".data.dat.Ab3xYz";
    // Each name misses the pattern of a dot, the file's own name, a dot and six characters in some
    // way: a longer or shorter ending, another file's name, or something in front.
    const std::string kept[] = {
        "data.dat",        "data.dat.unreadable", ".data.dat.unreadable", ".event_data.dat.Ab3xYz",
        ".data.dat.Ab3xY", "x.data.dat.Ab3xYz"};
    for (const std::string& name : kept) {
        if (name != "data.dat") Files::Write(folder.Path() / name, "other");
    }
    Files::Write(folder.Path() / gone, "cut short");

    EXPECT_EQ(file.Load<GameData>().value().gold, 1);
    std::vector<std::string> left;
    for (const Files::Path& path : Files::List(folder.Path())) left.push_back(path.filename().string());
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
}

}  // namespace
}  // namespace sizzlyn
