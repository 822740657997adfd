/*
 * Drives the movement editor by taps and typed text, then reads back the files it saves: steps,
 * groups of steps, and starts. OpenWithAPattern lays out a known set of files and launches the
 * editor on them; SavedEntries presses Save and reads the first group back. Launching again makes
 * the editor read its folder anew, which is how the tests put broken or odd files in its way. The
 * first test also carries the saved files into a battle and compares an enemy with the preview.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyManager.h"
#include "engine/data/Files.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "tools/editor/MovementToolView.h"

namespace {

namespace fs = std::filesystem;
using namespace Tovren::Movement;
using engine::Json;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::array kFiles{kStepsFile, kGroupsFile, kStartsFile};

class MovementEditor : public GameTest {
protected:
    void Open() {
        Launch({"--scene", "MovementEditorScene"});
        Play("start\nwait 0.1");
    }

    fs::path File(const std::string& name) const { return Home() / "GameData/InGame/Movement" / name; }
    std::string Text(const std::string& name) const { return engine::ReadFile(File(name)).value_or("no file"); }
    void Write(const std::string& name, const std::string& rows) const {
        engine::WriteFileAtomically(File(name), R"({"Array": [)" + rows + "]}");
    }

    template <class T>
    std::vector<T> Saved(const std::string& name) const {
        return *Tovren::Json::JsonIO::LoadArrayData<T>(File(name));
    }

    /// Moves 3 and 4, turn 7, and group 5, which flies left for ever from (0.5, -0.25).
    void OpenWithAPattern() {
        // The turn stands first and the moves last, so that saving has something to sort. Step 9
        // has a type name without its namespace and is there to be dropped.
        Write(kStepsFile, R"(
            {"MovementIndex": 7, "Type": "Tovren.Movement.RotationMovement", "LifeTime": 1},
            {"MovementIndex": 9, "Type": "DirectionMovement"},
            {"MovementIndex": 3, "Type": "Tovren.Movement.DirectionMovement"},
            {"MovementIndex": 4, "Type": "Tovren.Movement.DirectionMovement", "Angle": {"z": 90}, "Speed": 2,
             "LifeTime": -1, "StartPosition": {"x": 0.5, "y": -0.25}})");
        Write(kGroupsFile,
              R"({"Index": 5, "MovementIndexs": [{"MovementIndex": 4}, {"MovementIndex": 7, "Order": 2}]})");
        Write(kStartsFile, R"({"StartY": 0.5, "IncreaseXValue": 0.1, "IncreaseYValue": -0.05})");
        Open();
    }

    void Type(const std::string& field, const std::string& text) { Play("tap " + field + "\ntype " + text); }

    static Vec2 Sample() { return engine::Scene::Find<MovementToolSampleObject>()->Node().Position(); }

    // Presses Save first, so a call also writes to the folder. The saved file must hold a group,
    // as at(0) throws on an empty list.
    std::vector<int> SavedEntries() {
        Play("tap Button/Save");
        const auto groups = Saved<MovementGroupData>(kGroupsFile);
        std::vector<int> steps;
        for (const MovementOrderData& entry : groups.at(0).MovementIndexs) steps.push_back(entry.MovementIndex);
        return steps;
    }

    /// A copy of the game's data with the editor's files, in which every wave flies one pattern.
    fs::path ServeWithEveryWaveOn(int pattern) const {
        fs::path data = Home() / "served";
        fs::copy(BuildFolder() / "data", data, fs::copy_options::recursive);
        for (const char* name : kFiles) engine::WriteFileAtomically(data / "en" / name, Text(name));

        const fs::path wavesFile = data / "en/EnemyPatternGroup.json";
        Json waves = Json::Parse(*engine::ReadFile(wavesFile));
        // The table is an object of columns, each an array. Filling those that start with
        // MovePattern and LocationPattern makes it irrelevant which wave comes first.
        for (auto& [column, values] : waves.AsObject()) {
            if (column.starts_with("MovePattern")) std::ranges::fill(values.AsArray(), Json(pattern));
            if (column.starts_with("LocationPattern")) std::ranges::fill(values.AsArray(), Json(0));
        }
        engine::WriteFileAtomically(wavesFile, waves.Dump());
        return data;
    }
};

TEST_F(MovementEditor, TheBattleFliesAPatternThatWasBuiltFromNothing) {
    Open();
    Play("tap Button/Save");
    // Saving with nothing to store must leave no empty tables behind, though the folder itself has
    // to exist, or is_empty throws.
    EXPECT_TRUE(fs::is_empty(File("")));

    Play("tap View/Move>Button/Add");
    // A speed of 2 covers 120 units in a second further down, so 10 covers 600, and half a second
    // at an angle of 180 ends 300 below the start.
    for (auto [field, text] : {std::pair{"Index", "1"}, {"Angle", "180"}, {"Speed", "10"}, {"Time", "0.505"}})
        Type(std::string("View/Move>Input/") + field, text);
    Play("tap Button/Group\ntap Button/AddGroup\ntap View/Group>Button/Add\ntap View/Group>Object/Grip");
    Type("View/Group>Input/Index", "40");
    Play("tap View/Group>Button/Play\nwait 1");
    EXPECT_NEAR(Sample().y, -300.0f, 1.0f);

    Play("tap Button/Start\ntap View/Start>Button/Add\ntap View/Start>Object/Grip");
    Type("View/Start>Input/StartX", "1.5");
    Type("View/Start>Input/StartY", "2");
    Play("tap View/Start>Button/Play\nwait 1\ntap Button/Save");
    const Vec2 previewed = Sample();
    // One unit of a start is 360 across and 640 up: 1.5 gives x 540, and 2 gives 1280, less the
    // 300 flown, which is 980.
    EXPECT_NEAR(glm::distance(previewed, Vec2(540.0f, 980.0f)), 0.0f, 1.0f);

    Launch({"--data-url", ServeWithEveryWaveOn(40)});
    Play("set user_read_prolog 1\nset user_show_tutorial 1\nset user_stage_type 0\nstart\nready");
    // The flight takes about half a second, so after 1.5 the enemy rests at its end and can be
    // compared with the preview, which rests too.
    Play("until 20 count @Enemy > 0\nwait 1.5\nexpect errors == []");
    const Enemy& enemy = *engine::Scene::Find<EnemyManager>()->Enemies().at(0);
    EXPECT_NEAR(glm::distance(enemy.Node().Position(), previewed), 0.0f, 1.0f);
}

TEST_F(MovementEditor, SavesTheGamesOwnFilesBackUnchanged) {
    const auto original = [](const char* name) {
        return *engine::ReadFile(fs::path(SOURCE_FOLDER) / "data/tables" / name);
    };
    for (const char* name : kFiles) engine::WriteFileAtomically(File(name), original(name));
    Open();
    // The editor has read the files by now. With the folder gone, whatever is found later was
    // written by Save, which must also make the folder again.
    fs::remove_all(File(""));
    Play("tap Button/Save\nexpect errors == []\nexpect overflow == []");
    for (const char* name : kFiles) EXPECT_EQ(Text(name), original(name)) << name;
}

TEST_F(MovementEditor, SavesMovesBeforeTurnsAndDropsOtherKinds) {
    OpenWithAPattern();
    EXPECT_THAT(SavedEntries(), ElementsAre(4, 7));
    const auto is = [](int index) { return testing::Field(&MovementData::MovementIndex, index); };
    EXPECT_THAT(Saved<MovementData>(kStepsFile), ElementsAre(is(3), is(4), is(7)));
}

TEST_F(MovementEditor, OnlyWholeFiniteNumbersAreStored) {
    OpenWithAPattern();
    // Rows count from 0 and this view lists the moves 3 and 4, so #1 is step 4.
    const std::string row = "View/Move>@MovementDataElement#1>";
    for (const char* text : {"1.5x", "nan", "inf", "1e99", "-"}) Type(row + "Input/Speed", text);
    Type(row + "Input/Index", "8.5");
    Play("tap Button/Group");
    Type("Input/LoopCount", "2.5");
    Play("tap Button/Start");
    Type("View/Start>Input/StartY", "0,7");

    EXPECT_THAT(SavedEntries(), ElementsAre(4, 7));
    EXPECT_EQ(Get("errors").AsArray().size(), 7u);
    EXPECT_EQ(Saved<MovementData>(kStepsFile).at(1).Speed, 2.0f);
    EXPECT_EQ(Saved<MovementGroupData>(kGroupsFile).at(0).LoopCount, 0);
    EXPECT_EQ(Saved<MovementGroupStartData>(kStartsFile).at(0).StartY, 0.5f);
}

TEST_F(MovementEditor, EntriesFollowTheirChoicesAndFallBackWhenAStepIsRenumbered) {
    OpenWithAPattern();
    Type("View/Move>@MovementDataElement#1>Input/Index", "13");
    // Step 4 is now 13, so the entry that named 4 falls back to the first step, 3.
    EXPECT_THAT(SavedEntries(), ElementsAre(3, 7));

    // Choice #1, the second in the list, puts the first entry on 13. Add appends an entry on step
    // 3, the grip selects the entry on 7, and the first Delete removes it. The second Delete must
    // change nothing, which leaves 13 and 3.
    Play(R"(tap Button/Group
            tap DropDown/Index
            tap DropDown/Index>@ScrollView>@Button#1
            tap View/Group>Button/Add
            tap @MovementGroupElement#1>Object/Grip
            tap View/Group>Button/Delete
            tap View/Group>Button/Delete)");
    EXPECT_THAT(SavedEntries(), ElementsAre(13, 3));

    const engine::Node& panel = engine::Scene::Find<MovementGroupExpandPanel>()->Node();
    for (float height : {220.0f, 380.0f}) {
        Play("tap Button/Expand");
        EXPECT_EQ(panel.Size().y, height);
    }
}

TEST_F(MovementEditor, APreviewOutlivesItsDeletedStepButNoNewOneStartsWithoutIt) {
    OpenWithAPattern();
    Play("tap Button/Start\ntap View/Start>Object/Grip\ntap View/Start>Button/Play");
    EXPECT_EQ(Get("count @RigRenderer"), 9);
    EXPECT_NEAR(Sample().y, 320.0f, 0.1f);

    Play("tap Button/Group\ntap View/Group>Object/Grip\ntap View/Group>Button/Play");
    EXPECT_EQ(Get("count @RigRenderer"), 1);
    Play("tap Button/Move\ntap View/Move>@MovementDataElement#1>Object/Grip\ntap View/Move>Button/Delete");
    Play("tap Button/Rotate\ntap View/Rotate>Object/Grip\ntap View/Rotate>Button/Delete");
    const Vec2 before = Sample();
    Play("wait 1");
    // Speed 2 goes on covering 120 units a second to the left although its step is deleted, and
    // the height stays at -0.25 times 640.
    EXPECT_NEAR(glm::distance(Sample(), Vec2(before.x - 120.0f, -160.0f)), 0.0f, 0.1f);

    Play("tap Button/Start\ntap View/Start>Button/Play");
    const Vec2 stopped = Sample();
    Play("tap Button/Group\ntap View/Group>Button/Play\nwait 1\nexpect errors == []");
    EXPECT_EQ(Sample(), stopped);
    // A new preview from the start row would have stood at 320, so -160 shows that none began.
    EXPECT_NEAR(stopped.y, -160.0f, 0.1f);
    EXPECT_EQ(Get("count @RigRenderer"), 1);
}

TEST_F(MovementEditor, AnUnreadableFileIsKeptAndCostsTheGroupsNothing) {
    OpenWithAPattern();
    engine::WriteFileAtomically(File(kStepsFile), "{broken");
    Open();
    EXPECT_THAT(Get("errors").Dump(), HasSubstr("Cannot read"));
    // The group names steps that could not be read, and must keep them rather than fall back to
    // others.
    EXPECT_THAT(SavedEntries(), ElementsAre(4, 7));
    EXPECT_EQ(Text(kStepsFile), "{broken");

    // Now there is a step to store, so the broken file is moved aside first. The second Save finds
    // a good file and must not set another copy aside.
    Play("tap View/Move>Button/Add\ntap Button/Save\ntap Button/Save");
    EXPECT_EQ(Saved<MovementData>(kStepsFile).size(), 1u);
    EXPECT_EQ(Text("MovementData.json.damaged0"), "{broken");
    EXPECT_FALSE(fs::exists(File("MovementData.json.damaged1")));
}

TEST_F(MovementEditor, WhatOthersLayInTheFolderIsKeptAsideAndNeitherFollowedNorWaitedFor) {
    // The folder itself may well be a link, to the tables.
    fs::create_directories(Home() / "tables");
    fs::create_directories(Home() / "GameData/InGame");
    fs::create_directory_symlink(Home() / "tables", Home() / "GameData/InGame/Movement");
    OpenWithAPattern();
    engine::WriteFileAtomically(Home() / "outside", "the player's");
    fs::remove(File(kStepsFile));
    ASSERT_EQ(mkfifo(File(kStepsFile).c_str(), 0644), 0);
    fs::remove(File(kStartsFile));
    fs::create_symlink("/dev/zero", File(kStartsFile));
    // Where a draft used to be written.
    fs::create_symlink(Home() / "outside", File(fmt::format("{}.{}.tmp", kStepsFile, getpid())));
    Open();
    EXPECT_THAT(Get("errors").Dump(), HasSubstr("it is a pipe"));
    EXPECT_THAT(Get("errors").Dump(), HasSubstr("it is a device"));
    EXPECT_THAT(SavedEntries(), ElementsAre(4, 7));

    Play("tap View/Move>Button/Add\ntap Button/Save");
    EXPECT_EQ(Saved<MovementData>(kStepsFile).size(), 1u);
    // The pipe itself must bear this name now; copying what is in it would have meant waiting for
    // a writer.
    EXPECT_TRUE(fs::is_fifo(File("MovementData.json.damaged0")));
    EXPECT_EQ(engine::ReadFile(Home() / "outside"), "the player's");
    // symlink_status does not follow links, so a link left in the place of the table would fail
    // here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Home() / "tables" / kStepsFile)));
}

TEST_F(MovementEditor, AFailedWriteIsReportedAndTheOtherFilesAreSaved) {
    OpenWithAPattern();
    fs::remove_all(File(""));
    // A folder with something in it cannot be replaced by a file, so this one write fails. The
    // groups must be saved all the same, which the next line reads back.
    fs::create_directories(File(kStepsFile) / "in the way");
    EXPECT_THAT(SavedEntries(), ElementsAre(4, 7));
    EXPECT_THAT(Get("errors").Dump(), HasSubstr("Cannot write"));
    EXPECT_EQ(Get("text Text/Status"), "저장하지 못했습니다");
}

}  // namespace
