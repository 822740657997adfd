/*
 * Tests the ships' furniture by joining a manager, a view and an ability calculator through
 * signals, then choosing rows and pressing buttons as a player would. Saved text goes into the
 * manager, a launched ship receives the pieces that the text puts in it, and each save comes back
 * in `stored`. The assertions read that text, the listed rows, the pieces under the ship's node
 * and the summed damage. Signals have to be connected before the text is loaded, and the text
 * loaded before the ship is launched. One last test drives a spawner on a tile map by itself.
 */
#include <set>

#include "garage/OutfittingTest.h"
#include "garage/furniture/HomeObjectManager.h"
#include "garage/furniture/HomeObjectSpawner.h"
#include "garage/furniture/InteriorView.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Table indexes chosen for how they behave here: the sofa and the fridge are locked in the small
// ship but not in the middle one, the throne in both. The hammock takes the bed's place, and the
// wreath and the wheel change the theme.
constexpr int kBed = 0, kTable = 1, kLamp = 2, kPlant = 3, kSofa = 4, kClock = 5, kRug = 6, kFridge = 7, kWreath = 9,
              kHammock = 10, kWheel = 15, kThrone = 60;

class Furniture : public OutfittingTest {
protected:
    /// A table index, and the ship that it stands on. Each adds 2% of damage at level 0.
    struct Owned {
        int index;
        // -1 for a piece that stands nowhere, 0 for the small ship and 1 for the middle one, as
        // BatchAirplane stores it.
        int ship = -1;
    };

    // The order matters: Connect hands the view the table that Init has loaded, the signals must
    // be joined before the text makes the manager send them, and the ship comes last because its
    // creation places the pieces.
    void Load(const std::string& text, AirplaneType type = AirplaneType::Small) {
        Await(manager.Init());
        Connect();
        manager.SubscribeHomeObjectInventoryData(text);
        Launch(type);
    }

    void Start(const std::vector<Owned>& pieces, AirplaneType type = AirplaneType::Small) {
        HomeObjectInventoryData owned;
        // The place of a piece in the braces becomes its inventory position, which Toggle and
        // Choose take: in {{kBed, 0}, {kRug}} the rug is 1, whatever its table index.
        for (auto [index, ship] : pieces) owned.Add(index, AbilityType::AttackDamage, 2.0f, ship);
        Load(owned.ToStoredText(), type);
    }

    void Connect() {
        view.SetHomeObjectData(manager.HomeObjectDatas());
        // From the view to the manager go the player's wishes; the connections after these two
        // carry the results back.
        view.OnChangeBatch.Connect(manager, &HomeObjectManager::ChangeBatch);
        view.OnLevelUp.Connect(manager, &HomeObjectManager::ChangeAbility);
        manager.OnSetHomeObjInventory.Connect(view, &InteriorView::SetHomeObjectInventory);
        manager.CurHomeObjectCount.Connect(view, &InteriorView::SetHomeObjectCount);
        manager.OnChangeInventory.Connect(view, &InteriorView::ChangeInventory);
        manager.OnChangeTheme.Connect(*ships, &AirplaneManager::ChangeAirplaneTheme);
        manager.OnChangeFurnitureAbility.Connect(abilities, &AbilityCalculator::UpdateAbility);
        // A new save replaces the one before, so `stored` is what the next start would load.
        manager.OnUpdateHomeObjectInventory.Connect(*this, [this](const std::string& text) { stored = text; });
        manager.OnBatch.Connect(
            *this, [this](HomeObject& piece) { manager.SetHomeObjectPosition(piece, ships->MainAirplane->Type()); });
        // TakeHeard lists these signals under the given names, with the argument behind the name
        // where there is one, as in "theme2".
        Note(manager.OnChangeTheme, "theme");
        Note(manager.OnShowCommonNotEquipView, "full");
        // The pieces hang under the ship's node, so they are taken back while it still exists;
        // otherwise they would go with it.
        ships->OnDestroyAirplane.Connect(*this, [this](AirplaneBase& ship) {
            ship.SetCameraParent();
            manager.ReturnAllHomeObject();
        });
        // The parent is set before the pieces are placed, so that they go under the new ship and
        // not under the one just left.
        ships->OnCreateAirplane.Connect(*this, [this](AirplaneBase& ship) {
            manager.CurrentSpaceshipData = RecordOf(ship);
            view.UpdateAirplane(RecordOf(ship), ship.AirplaneCam()->Target());
            manager.SetHomeObjectParent(ship.HomeObjectParent());
            manager.BatchNewAirplaneInventory(ship.Type());
        });
    }

    // One button both places and removes, and acts on the chosen row, so the choice comes first. A
    // second Toggle of the same position undoes the first.
    void Toggle(int position) {
        Choose(position);
        Press("Button/Equip");
    }

    /// The table indexes of what stands in the ship.
    std::vector<int> Standing() {
        std::vector<int> indexes;
        // The order is that of the node tree, which is why a test that replaces a piece compares
        // without order.
        for (const auto& piece : ships->MainAirplane->Node().FindAllInChildren<HomeObject>())
            indexes.push_back(piece->Index);
        return indexes;
    }

    HomeObjectInventoryData Stored() { return engine::FromJson<HomeObjectInventoryData>(engine::Json::Parse(stored)); }
    float Damage() { return abilities.AllAbility()[AbilityType::AttackDamage]; }
    std::string Counter() { return Shown("Text/HomeObjectCount"); }

    HomeObjectManager& manager =
        *engine::Template::Find("furniture/HomeObjectManager").Instantiate<HomeObjectManager>();
    InteriorView& view = Open<InteriorView>("furniture/InteriorView");
    AbilityCalculator abilities;
};

TEST_F(Furniture, NewPlayerHasFourPiecesStandingInTheSmallShip) {
    // Empty text stands for a player without a save, who gets four pieces, unlike the stored empty
    // list that Start({}) loads.
    Load("");
    EXPECT_THAT(Standing(), ElementsAre(kBed, kTable, kLamp, kPlant));
    EXPECT_THAT(Stored().BatchAirplane, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(Counter(), "Furniture : 4/5");
    // Rows from top to bottom by inventory position: * marks a piece that stands in some ship, !
    // one that is locked in this ship.
    EXPECT_EQ(Listed(), "3* 2* 1* 0*");

    const engine::Node& bed = ships->MainAirplane->Node().FindInChildren<HomeObject>()->Node();
    EXPECT_EQ(bed.LocalPosition(), Vec2(-40, 50));
    EXPECT_EQ(bed.Get<engine::BoxCollider>()->Size(), Vec2(88, 44));
    // Half the height of 44, so the box rises from the piece's origin instead of being centred on
    // it.
    EXPECT_EQ(bed.Get<engine::BoxCollider>()->Offset(), Vec2(0, 22));
    EXPECT_EQ(view.GetObject("Object/ThemeScroll")->FindAllInChildren<engine::Label>()[1]->Text(), "4/9");
}

TEST_F(Furniture, EveryRowHasAPictureAnAbilityAndWordsOfItsOwn) {
    Load("");
    std::set<std::string> words;
    for (int index = 0; index < std::ssize(manager.HomeObjectDatas()); ++index) {
        const HomeObjectData& data = manager.HomeObjectDatas().At(index);
        EXPECT_TRUE(engine::Sprite::Find("furniture/" + data.name)) << data.name;
        EXPECT_LT(manager.GetRandomAbility(index).first, AbilityType::End);
        // Names and descriptions share one set, so a name that repeats another row's description
        // fails too.
        EXPECT_TRUE(words.insert(data.interiorName).second && words.insert(data.interiorDescription).second) << index;
    }
}

TEST_F(Furniture, UnfurnishedShipShowsItsLimit) {
    Load("", AirplaneType::Middle);
    // The four first pieces stand in the small ship, so the middle one starts at none of its
    // eight.
    EXPECT_EQ(Counter(), "Furniture : 0/8");
}

TEST_F(Furniture, CountLiesOnItsPlateBetweenTheTitleAndTheCabinOfEveryShip) {
    Load("");
    const engine::Node& window = view.GetImage("Image/Bg")->Node();
    const engine::Node& count = view.GetText("Text/HomeObjectCount")->Node();
    // Load has launched the small ship already, so it comes last here and each launch is a real
    // change.
    for (AirplaneType type : {AirplaneType::Middle, AirplaneType::Big, AirplaneType::Small}) {
        Launch(type);
        const int size = static_cast<int>(type);
        const engine::Rect plate =
            view.GetObject("Object/Frame" + std::to_string(size))->FindChild("Plate")->WorldRect();
        const engine::Rect text = count.WorldRect();
        // With two opposite corners inside, the whole rectangle is inside.
        EXPECT_TRUE(plate.Contains(text.min) && plate.Contains(text.max)) << size;
        EXPECT_TRUE(window.WorldRect().Contains(plate.min) && window.WorldRect().Contains(plate.max)) << size;
        EXPECT_FALSE(plate.Overlaps(window.FindChild("TitlePlate")->WorldRect())) << size;
        // The ships reach the edges of their pictures, the big one each of its four.
        EXPECT_FALSE(plate.Overlaps(view.GetImage("Image/AirplaneFrame")->Node().WorldRect())) << size;
    }
}

TEST_F(Furniture, AnEmptyListSaysWhereFurnitureComesFrom) {
    Start({});
    EXPECT_TRUE(view.GetObject("Object/NoFurniture")->IsActive());
    // The hint has to go as soon as a piece arrives, without the view being opened again.
    manager.AddHomeObject(kBed);
    EXPECT_FALSE(view.GetObject("Object/NoFurniture")->IsActive());
}

TEST_F(Furniture, AnEnglishDescriptionIsBrokenWhereItsLatinLettersFillTheLine) {
    Start({{kLamp}});
    Choose(0);
    // The break goes in after the space, which stays at the end of the first line.
    EXPECT_EQ(Shown("Text/Description"), "A warm glow for long night \nflights.");
}

TEST_F(Furniture, FullShipTakesAReplacementButNoNewType) {
    // Four of the small ship's five places are taken, and the clock fills the last.
    Start({{kBed, 0}, {kTable, 0}, {kLamp, 0}, {kPlant, 0}, {kClock}, {kRug}, {kHammock}});
    Toggle(4);
    EXPECT_EQ(Counter(), "Furniture : 5/5");
    EXPECT_EQ(Shown("Text/Equip"), "Remove");

    const std::string before = stored;
    Toggle(5);
    EXPECT_EQ(Shown("Text/Equip"), "Equip");
    // Calls the manager past the button. Just one "full" is heard afterwards, so the press before
    // it sent none, and the manager refuses by itself.
    manager.BatchHomeObject(5);
    EXPECT_EQ(TakeHeard(), "full");
    EXPECT_EQ(stored, before);

    // The hammock is of the bed's kind, so it takes the bed's place and the count stays at five.
    // Position 0 then goes to -1 and position 6 to 0.
    Toggle(6);
    EXPECT_THAT(Standing(), UnorderedElementsAre(kHammock, kTable, kLamp, kPlant, kClock));
    EXPECT_THAT(Stored().BatchAirplane, ElementsAre(-1, 0, 0, 0, 0, -1, 0));
    EXPECT_EQ(Listed(), "6* 4* 3* 2* 1* 5 0");
    EXPECT_EQ(Damage(), 10.0f);
}

TEST_F(Furniture, PiecesStayWithTheirShipAndCountOnEveryShip) {
    Start({{kBed, 0}, {kSofa}, {kFridge}, {kThrone}, {kRug}});
    // The bed stands here and the rug could; the throne, the fridge and the sofa are locked in the
    // small ship.
    EXPECT_EQ(Listed(), "0* 4 3! 2! 1!");
    // Choosing a locked row brings a popup and selects nothing, hence the empty name.
    Choose(1);
    EXPECT_EQ(TakeHeard(), "popup5");
    EXPECT_EQ(Shown("Text/Name"), "");

    Launch(AirplaneType::Middle);
    Toggle(2);
    EXPECT_EQ(Listed(), "2* 4 1 0*! 3!");
    EXPECT_THAT(Standing(), ElementsAre(kFridge));
    // The bed in the small ship and the fridge in this one add 2 each; the three unplaced pieces
    // add nothing.
    EXPECT_EQ(Damage(), 4.0f);

    Launch(AirplaneType::Small);
    EXPECT_THAT(Standing(), ElementsAre(kBed));
}

TEST_F(Furniture, ListShowsPlacedPiecesFirstThenKindAndNewestAndLockedOnesLast) {
    Start({{kFridge}, {kBed}, {kSofa, 2}, {kTable, 0}, {kLamp}, {kBed}});
    std::vector<int> order;
    for (const auto& row : view.Node().FindAllInChildren<InventoryImgScrollBtn>(engine::Search::All))
        order.push_back(row->InventoryIndex);
    // The placed table (3) leads. Then the higher table index goes first, the lamp (4) before the
    // beds, and the newer bed (5) before the older (1). Of the locked ones, the sofa (2) that
    // stands in another ship precedes the fridge (0).
    EXPECT_THAT(order, ElementsAre(3, 4, 5, 1, 2, 0));
}

TEST_F(Furniture, ThemeFollowsTheThemePiece) {
    Start({{kWreath, 1}, {kWheel}}, AirplaneType::Middle);
    Toggle(1);
    Toggle(1);
    // The wreath sets theme 1 at launch and the wheel replaces it with 2. Removing the wheel gives
    // 0, so the wreath does not come back.
    EXPECT_EQ(TakeHeard(), "theme1 theme2 theme0");
    EXPECT_EQ(Counter(), "Furniture : 0/8");
}

TEST_F(Furniture, LevelIsStoredAsSoonAsItIsPaidFor) {
    Start({{kBed, 0}});
    const HomeObjectData& bed = manager.HomeObjectDatas().At(kBed);
    // Enough for exactly two levels: the first costs costDefault, the second costVariable more.
    // The third press then finds no gold and brings the popup.
    SetGold(2 * bed.costDefault + bed.costVariable);
    Choose(0);
    for (int i = 0; i < 3; ++i) Press("Button/Upgrade");
    EXPECT_EQ(TakeHeard(), "popup0");
    EXPECT_EQ(Gold(), 0);
    EXPECT_THAT(Stored().Level, ElementsAre(2));
    EXPECT_EQ(Damage(), 2.0f + 2 * bed.abilityVariable);
}

TEST_F(Furniture, PlacedPiecesKeepTheirEntriesThroughCombining) {
    Start({{kRug}, {kRug}, {kBed, 0}, {kRug}, {kRug}, {kRug}, {kLamp, 0}});
    RewardData reward;
    manager.OnShowCommonRewardView.Connect(*this, [&](RewardData shown) { reward = shown; });
    manager.CombineHomeObject({0, 1, 3, 4, 5});
    // With the five rugs gone, the bed moves from position 2 to 0 and the lamp from 6 to 1, and
    // the reward is added at the end.
    EXPECT_THAT(Stored().HomeObjectIndex, ElementsAre(kBed, kLamp, reward.RewardCode));
    EXPECT_EQ(Rows().size(), 3u);

    // Position 1 is now the lamp. Its removal from the ship shows that the standing pieces follow
    // the shifted positions too, not just the text.
    Toggle(1);
    EXPECT_THAT(Standing(), ElementsAre(kBed));
    EXPECT_THAT(Stored().IsBatch, ElementsAre(true, false, false));
}

TEST_F(Furniture, FailedCombiningChangesNothing) {
    ReplaceTable("RecycleData.json", R"([{"key": 4, "grade": 7, "rate": 1}, {"key": 6, "grade": 2, "rate": 1}])");
    Start({{kRug}, {kFridge}, {kThrone}, {kThrone, 2}});
    manager.ChangeAbility();
    const std::string before = stored;
    // Among these, {} is empty, {2, 2} names one piece twice, {2, 3} includes a piece that stands
    // in a ship, and {2, 4} goes past the last of the four.
    for (const auto& positions : std::vector<std::vector<int>>{{0}, {1}, {}, {2, 2}, {2, 3}, {2, 4}})
        EXPECT_THROW(manager.CombineHomeObject(positions), engine::Error);
    // Saves again after the failures, so that a change left in memory alone would show in the
    // comparison.
    manager.ChangeAbility();
    EXPECT_EQ(stored, before);
}

TEST_F(Furniture, OlderTextLoadsUnplacedAndIsNotDamaged) {
    // The text has no levels and just one ship number for two pieces. The second piece thus
    // becomes unplaced although its IsBatch is true, and both levels start at 0.
    Load(
        R"({"HomeObjectIndex":[0,1],"AbilityType":[0,2],"AbilityValue":[1.5,2],"IsBatch":[true,true],"BatchAirplane":[0]})");
    EXPECT_EQ(stored, R"({"HomeObjectIndex":[0,1],"AbilityType":[0,2],"AbilityValue":[1.5,2.0],"IsBatch":[true,false],)"
                      R"("BatchAirplane":[0,-1],"Level":[0,0]})");
    EXPECT_EQ(CopyOf(UserKeys::kFurnitureInventory), "");
}

TEST_F(Furniture, DamagedTextIsCopiedAsideAndItsGoodEntriesAreUsed) {
    // The first entry has an unknown index, the third an unknown ability, and the fifth lacks its
    // other values, so the table and the plant remain. The plant's ship 5 does not exist, so it is
    // kept but unplaced.
    const std::string text = R"({"HomeObjectIndex":[777,1,2,3,4],"AbilityType":[0,0,9,0],"AbilityValue":[1,1,1,1],)"
                             R"("IsBatch":[true,true,true,true],"BatchAirplane":[0,0,0,5],"Level":[0,0,0,0]})";
    Load(text);
    EXPECT_THAT(Stored().HomeObjectIndex, ElementsAre(kTable, kPlant));
    EXPECT_THAT(Standing(), ElementsAre(kTable));
    EXPECT_EQ(CopyOf(UserKeys::kFurnitureInventory), text);

    // Text that cannot be parsed at all empties the list instead of leaving the earlier pieces in
    // it. Each of the two texts logs one error.
    manager.SubscribeHomeObjectInventoryData("{oops");
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Furniture, FingerLeadsFromTheSpareRowToTheEquipButton) {
    Start({{kBed, 0}, {kRug}});
    const engine::Node& finger = At<engine::Image>("Image/Finger").Node();
    // The highlight is asked for while the view is inactive, and has to hold until it is shown.
    view.Node().SetActive(false);
    view.Highlight(31);
    view.Node().SetActive(true);
    Step(2);
    EXPECT_TRUE(finger.IsActive());
    EXPECT_NEAR(finger.Position().x, Rows()[1]->Node().Position().x, 1.0f);

    Choose(1);
    EXPECT_NEAR(finger.Position().x, At<engine::Button>("Button/Equip").Node().Position().x, 1.0f);
    Press("Button/Equip");
    EXPECT_FALSE(finger.IsActive());
}

TEST_F(Furniture, SpawnerPlacesOnTilesThenPicksAndRemoves) {
    engine::Node& floor = Build(R"({"TileMap": {"blocks": [{"tile": "ships/road"}]}, "HomeObjectSpawner": {}})");
    auto& map = *floor.Get<engine::TileMap>();
    auto& spawner = *floor.Get<HomeObjectSpawner>();
    spawner.Init(map, map);
    // The first point lies off the tile and places nothing, the second places a bed, and the third
    // hits that bed and picks it, so one child remains.
    for (Vec2 point : {Vec2(200, 200), Vec2(20, 20), Vec2(20, 20)}) {
        TapAt(engine::Camera::Main()->WorldToScreen(point));
        Await(spawner.SpawnMousePosition("cosy_bed"));
    }
    ASSERT_EQ(floor.Children().size(), 1u);
    // The bed snaps to the tile's origin instead of staying at the tapped (20, 20).
    EXPECT_EQ(floor.Children()[0]->Position(), Vec2(0.0f));

    spawner.RemoveSelectObject();
    Wait(0.6f);
    EXPECT_TRUE(floor.Children().empty());
}

}  // namespace
