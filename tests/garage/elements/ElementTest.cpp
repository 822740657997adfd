/*
 * Tests the element inventory together with its screen and the ship that carries the elements.
 * Choices on the view go to ElementDataManager, which updates the inventory and signals the change
 * back to the view and on to the ships, while the stored text is captured. Launching a ship passes
 * its record to both view and manager, so elements show in the tubes of the ship they belong to.
 * The inventory has to be loaded before the launch.
 */
#include "garage/OutfittingTest.h"
#include "garage/elements/ElementDataManager.h"
#include "garage/elements/ElementView.h"
#include "screens/widgets/AlarmIcon.h"

namespace {

constexpr int kFire = 0, kIce = 1, kLeaf = 3, kStar = 5;

class Elements : public OutfittingTest {
protected:
    // A slot of -1 means that the element is in no tube, and a ship of -1 that no ship carries it.
    struct Owned {
        int index;
        int count;
        int slot = -1;
        int ship = -1;
    };

    Elements() {
        manager.Init();
        view.OnChangeEquipElement.Connect(manager, &ElementDataManager::ChangeEquipElement);
        manager.OnChangeEquipElement.Connect(view, &ElementView::SetEquipElement);
        manager.OnChangeEquipElement.Connect(*ships, &AirplaneManager::ChangeAirplaneElement);
        manager.OnSetElementInventory.Connect(view, &ElementView::InitElementBtn);
        manager.OnUpdateElementInventory.Connect(view, &ElementView::UpdateElementInventory);
        manager.OnGetNewElement.Connect(view, &ElementView::ShowNewElementAlram);
        manager.OnChangeElementInventory.Connect(*this, [this](const std::string& text) { stored = text; });
        ships->OnDestroyAirplane.Connect(*this, [](AirplaneBase& ship) { ship.SetCameraParent(); });
        ships->OnCreateAirplane.Connect(*this, [this](AirplaneBase& ship) {
            // The view gets the new ship first, so whatever the manager announces for that ship
            // reaches a view that already shows it.
            view.UpdateAirplane(RecordOf(ship));
            manager.UpdateAirplane(RecordOf(ship));
        });
    }

    void Start(const std::vector<Owned>& elements, AirplaneType type = AirplaneType::Middle) {
        ElementInventoryData owned;
        for (auto [index, count, slot, ship] : elements) owned.AddElement(index, count, slot, ship);
        manager.SubscribeInventoryData(owned.ToStoredText());
        Launch(type);
    }

    /// Each tube's element index, or "-". The screen and the ship have to agree.
    std::string Tubes() {
        auto read = [](engine::Node& root) {
            std::string held;
            for (const auto& tube : root.FindAllInChildren<ElementGlassTube>())
                held += tube->Element ? std::to_string(tube->Element->Data->index) : "-";
            return held;
        };
        EXPECT_EQ(read(view.Node()), read(ships->MainAirplane->Node()));
        return read(view.Node());
    }

    // Lists the slots whose arrows are visible, which are the tubes offered to an element waiting
    // to be equipped.
    std::string Arrows() {
        std::string slots;
        for (char slot : std::string("0123"))
            if (view.GetObject(std::string("Object/Arrow") + slot)->IsActiveInHierarchy()) slots += slot;
        return slots;
    }

    // For an equipped element the button removes it. For any other it starts the wait for a tube,
    // which TapTube then answers.
    void Toggle(int position) {
        Choose(position);
        Press("Button/Equip");
    }

    void TapTube(int slot) { Tap(*view.Node().FindAllInChildren<ElementGlassTube>().at(slot)); }

    ElementDataManager manager;
    ElementView& view = Open<ElementView>("elements/ElementView");
};

TEST_F(Elements, KindsStackAndOnlyANewOneRaisesTheAlarm) {
    manager.SubscribeInventoryData("");
    EXPECT_EQ(stored, R"({"ElementIndex":[],"BatchIndex":[],"ElementCount":[],"BatchAirplane":[]})");
    EXPECT_EQ(Shown("Text/NotFoundElement"), Text(1500));

    manager.AddElementCount(kIce, 3);
    EXPECT_TRUE(view.Node().FindInChildren<AlarmIcon>());
    // Opening the row clears its alarm. The 1231 added next join the 3 already owned to make 1234,
    // and a known kind raises no new alarm.
    Choose(0);
    manager.AddElementCount(kIce, 1231);
    EXPECT_FALSE(view.Node().FindInChildren<AlarmIcon>());
    EXPECT_EQ(stored, R"({"ElementIndex":[1],"BatchIndex":[-1],"ElementCount":[1234],"BatchAirplane":[-1]})");
    EXPECT_EQ(Shown("Text/ItemCount"), "1234");
    EXPECT_EQ(Shown("Text/NotFoundElement"), "");
    EXPECT_EQ(Shown("Text/AbilityMax0"), "Water");
    Press("Button/Upgrade");
    EXPECT_EQ(TakeHeard(), "popup7");
}

TEST_F(Elements, TakenTubeIsOnlyReplacedWhenAllAreTaken) {
    Start({{kFire, 9, 0, 1}, {kIce, 9}, {kLeaf, 9}});
    Toggle(1);
    // Tube 0 is taken and tube 1 is free, so just the free one is offered. Tapping the taken tube
    // changes nothing and ends the wait, which is why Equip is pressed again below.
    EXPECT_EQ(Arrows(), "1");
    TapTube(0);
    EXPECT_EQ(Tubes(), "0-");
    EXPECT_EQ(Arrows(), "");
    EXPECT_EQ(Shown("Text/Equip"), "Equip");

    Press("Button/Equip");
    TapTube(1);
    EXPECT_EQ(Shown("Text/Equip"), "Remove");
    Toggle(2);
    // With both tubes full, each may be replaced. The leaf, index 3, pushes the fire out of tube
    // 0.
    EXPECT_EQ(Arrows(), "01");
    TapTube(0);
    EXPECT_EQ(Tubes(), "31");
    // Rows are numbered by position, not by element index, and a star marks an equipped one.
    EXPECT_EQ(Listed(), "0 1* 2*");

    Toggle(1);
    EXPECT_EQ(Tubes(), "3-");
    EXPECT_EQ(stored,
              R"({"ElementIndex":[0,1,3],"BatchIndex":[-1,-1,0],"ElementCount":[9,9,9],"BatchAirplane":[-1,-1,1]})");
}

TEST_F(Elements, EachShipShowsItsOwnElements) {
    Start({{kFire, 9, 0, 1}, {kIce, 9, 0, 2}, {kLeaf, 9, 1, 2}, {kStar, 9, 3, 2}});
    EXPECT_EQ(Tubes(), "0-");
    Launch(AirplaneType::Big);
    // The big ship has four tubes. Elements 1, 3 and 5 sit in slots 0, 1 and 3, and the dash is
    // the empty slot 2.
    EXPECT_EQ(Tubes(), "13-5");

    // The fire belongs to the middle ship. Removing it from here leaves the big ship's tubes alone
    // and shows once the middle one is launched again.
    Toggle(0);
    EXPECT_EQ(Tubes(), "13-5");
    Launch(AirplaneType::Middle);
    EXPECT_EQ(Tubes(), "--");
}

TEST_F(Elements, RowsAndAWaitingChoiceOutliveAnElementThatRunsOut) {
    Start({{kFire, 1, 0, 1}, {kIce, 9}});
    manager.AddElement(kStar, 9);
    // The ice now waits for a tube. When the fire runs out, its row and tube are cleared and the
    // ice moves up from row 1 to row 0, yet the wait has to stay with the ice.
    Toggle(1);
    manager.DecreaseElement(kFire);
    EXPECT_EQ(Tubes(), "--");
    EXPECT_EQ(Listed(), "0 1");
    // The star's row has moved up as well and must keep the alarm of an element not yet looked at.
    EXPECT_TRUE(Rows()[1]->Node().FindInChildren<AlarmIcon>());

    TapTube(1);
    EXPECT_EQ(Tubes(), "-1");
    EXPECT_EQ(Listed(), "0* 1");
}

TEST_F(Elements, PanelOfAnElementThatRanOutRefuses) {
    Start({{kFire, 1, 0, 1}, {kIce, 9, 1, 1}});
    Choose(0);
    // The open panel still shows the fire after its last piece is gone, so pressing Equip has to
    // be refused with a popup.
    manager.DecreaseElement(kFire);
    Press("Button/Equip");
    EXPECT_EQ(TakeHeard(), "popup6");
    EXPECT_EQ(Tubes(), "-1");
}

TEST_F(Elements, OlderTextLoadsUnequippedAndADamagedOneKeepsItsGoodEntries) {
    // Without the list of ships, slot 0 cannot be tied to any ship and the element loads
    // unequipped. This form is not treated as damage, so no copy is kept.
    manager.SubscribeInventoryData(R"({"ElementIndex":[2],"BatchIndex":[0],"ElementCount":[5]})");
    EXPECT_EQ(Listed(), "0");
    EXPECT_EQ(CopyOf(UserKeys::kElementInventory), "");

    const std::string text = R"({"ElementIndex":[77,1,1,3,5,0],"BatchIndex":[0,0,1,0,9],"ElementCount":[1,2,3,4,5],)"
                             R"("BatchAirplane":[1,1,1,1,1]})";
    manager.SubscribeInventoryData(text);
    // Lowering the ice from 2 to 1 causes a save, which shows what survived the load. Index 77,
    // the second entry for 1 and the entry without a count are gone. Element 3 claimed a slot the
    // ice already holds and element 5 a slot out of range, so both stay but unequipped.
    manager.DecreaseElement(kIce);
    EXPECT_EQ(stored,
              R"({"ElementIndex":[1,3,5],"BatchIndex":[0,-1,-1],"ElementCount":[1,4,5],"BatchAirplane":[1,-1,-1]})");
    EXPECT_EQ(CopyOf(UserKeys::kElementInventory), text);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
