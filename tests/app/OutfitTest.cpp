/*
 * Plays the running game through its own menus to check that furniture raises damage whichever
 * ship it stands on, while elements fire only from the ship that carries them. Start comes first:
 * it stores a prepared inventory, begins play and notes the damage share of the parts, which
 * DamageBonus later takes off. PlaceOrRemove leaves the piece's page open for further taps, so
 * CloseInterior has to run before the menu is opened again. Results are read from the pilot's shot
 * and from the element's attack events.
 */
#include <set>

#include "foundation/player/UserData.h"
#include "garage/crew/AnimalInventoryData.h"
#include "garage/elements/ElementInventoryData.h"
#include "garage/furniture/HomeObjectInventoryData.h"
#include "progression/parts/AirplanePartsView.h"
#include "screens/views/GameViewBase.h"
#include "support/ShipGameTest.h"

using namespace engine;

namespace {

// Pieces go into the inventory by number but are found on the interior screen by their shown name,
// so the numbers of the table and the lamp must match the names given to PlaceOrRemove.
constexpr int kBreakfastTable = 1, kFloorLamp = 2, kRoundRug = 6, kStumpTable = 12;
constexpr int kIce = 1, kStar = 5;
// These serve as the stored ship type, as the owner of furniture and elements, and as the number
// at the end of the ship select's button names.
constexpr int kSmall = 0, kMiddle = 1, kBig = 2;

/// Furniture and elements in the running game, while the ship is changed through the ship select screen.
class OutfitTest : public ShipGameTest {
protected:
    void Start(const HomeObjectInventoryData& furniture, const ElementInventoryData& elements, int ship) {
        // The values must be set before start, since the driver refuses set afterwards. Each
        // inventory is dumped twice: first into JSON text, then into a quoted string, so that it
        // reaches the preference as one text value. Doubled braces are fmt's way to write a single
        // one.
        Play(fmt::format(R"(set user_read_prolog 1
                            set user_show_tutorial 1
                            set user_stage_type 0
                            set user_gold 100000
                            set user_airplane_type {}
                            set user_parts_inventory "{{\"PartNumList\":[0,1,2,3,4,100,101,102,103,104]}}"
                            set user_animal_inventory {}
                            set user_furniture_inventory {}
                            set user_element_inventory {}
                            start
                            ready)",
                         ship, Json(ToJson(AnimalInventoryData()).Dump()).Dump(), Json(furniture.ToStoredText()).Dump(),
                         Json(elements.ToStoredText()).Dump()));
        _partsDamage = PartsDamage();
    }

    /// Turns the menu's ring to the ship select and back, so that every entry is in reach again.
    void ChangeShip(int ship) {
        Play(fmt::format(R"(tap View/Bottom>Button/Menu
                            wait 1.3
                            drag View/ExpandMenu>Button/Mission View/ExpandMenu>Button/Character
                            wait 1
                            drag View/ExpandMenu>Button/AirplaneSelect View/ExpandMenu>Button/Illust
                            wait 1
                            tap View/ExpandMenu>Button/AirplaneSelect
                            tap View/AirplaneSelect>Button/Airplane{}
                            tap View/AirplaneSelect>Button/Close
                            drag View/ExpandMenu>Button/Element View/ExpandMenu>Button/Combine
                            wait 1
                            drag View/ExpandMenu>Button/Interior View/ExpandMenu>Button/Element
                            wait 1
                            tap View/ExpandMenu>Button/Close
                            wait 1.3
                            expect pref user_airplane_type == {})",
                         ship, ship));
        // A failed ASSERT only leaves this helper, and the calling test goes on with the wrong
        // ship.
        ASSERT_EQ(static_cast<int>(Ship().Type()), ship);
    }

    /// The share of damage that the parts which open the bigger ships add, beside the furniture's.
    static float PartsDamage() {
        auto& parts = *Scene::Find<GameViewBase>()->GetView<AirplanePartsView>("View/AirplaneParts");
        // A calculator of its own, given the parts and no furniture, so that the result holds the
        // parts' share alone.
        BuffCalculator buffs;
        buffs.LoadData();
        buffs.SetPartsInventory(parts.PartsInventory());
        buffs.UpdatePartsInventory(parts.PartsShopData());
        return buffs.AllBuff()[BuffType::DamageUp] * kPercent;
    }

    /// Opens the interior screen, picks the row of this piece and taps its equip button.
    void PlaceOrRemove(std::string_view name) {
        Play("tap View/Bottom>Button/Menu\nwait 1.3\ntap View/ExpandMenu>Button/Interior\nwait 0.5");
        // The name is read from a row's opened page, so each wrong row is closed again before the
        // next is tried. Only a match ends the loop: the piece must be in the inventory.
        for (int row = 0;; ++row) {
            Play(fmt::format("tap View/Interior>@InventoryImgScrollBtn#{}", row));
            if (Get("text View/Interior>Text/Name") == Json(std::string(name))) break;
            Play("tap View/Interior>Button/Back");
        }
        Play("tap View/Interior>Button/Equip");
    }

    // Expects a piece's page to be open, as PlaceOrRemove leaves it, and steps back from there
    // through the list and the menu.
    void CloseInterior() {
        Play(
            "tap View/Interior>Button/Back\ntap View/Interior>Button/Close\ntap View/ExpandMenu>Button/Close\nwait "
            "1.3");
    }

    /// The share that the pilot's next shot adds to the ship's researched damage, apart from the parts' share.
    float DamageBonus() { return PilotShot() / Ship().Data.damage - 1.0f - _partsDamage; }

    /// The tubes that fired an element in these seconds, and the elements they fired.
    std::set<std::pair<int, int>> ElementShots(float seconds) {
        std::set<std::pair<int, int>> fired;
        // Shots without an element come with null data and are skipped, and repeated shots fall
        // together in the set. The handler writes to a local by reference, so it is disconnected
        // before the function returns.
        Subscription shots = Ship().Element()->OnAttack.Connect(*this, [&](int tube, const ElementData* data) {
            if (data) fired.emplace(tube, data->index);
        });
        Play(fmt::format("wait {}", seconds));
        shots.End();
        return fired;
    }

private:
    static constexpr float kPercent = 0.01f;
    float _partsDamage = 0.0f;
};

TEST_F(OutfitTest, DamageFollowsFurniturePlacedLevelledAndLeftOnAnotherShip) {
    HomeObjectInventoryData furniture;
    // Pieces added without a ship start out unplaced. Only the stump table's 3% therefore counts
    // at first, although it stands on the big ship and the small one is flown.
    furniture.Add(kBreakfastTable, AbilityType::AttackDamage, 2.0f);
    furniture.Add(kStumpTable, AbilityType::AttackDamage, 3.0f, kBig);
    furniture.Add(kFloorLamp, AbilityType::AttackDamage, 4.0f);
    furniture.Add(kRoundRug, AbilityType::Hp, 5.0f, kSmall);
    Start(furniture, {}, kSmall);
    constexpr float kTolerance = 1e-4f;
    EXPECT_NEAR(DamageBonus(), 0.03f, kTolerance) << "the table on the big ship counts, the rug is health";

    PlaceOrRemove("Breakfast Table");
    EXPECT_NEAR(DamageBonus(), 0.05f, kTolerance);
    Play("tap View/Interior>Button/Upgrade");
    // The upgrade lifts the table from 2% to 2.5%, which makes 5.5% with the stump table's 3%.
    EXPECT_NEAR(DamageBonus(), 0.055f, kTolerance);
    CloseInterior();

    ChangeShip(kMiddle);
    EXPECT_NEAR(DamageBonus(), 0.055f, kTolerance);
    PlaceOrRemove("Floor Lamp");
    EXPECT_NEAR(DamageBonus(), 0.095f, kTolerance);
    CloseInterior();

    ChangeShip(kSmall);
    EXPECT_NEAR(DamageBonus(), 0.095f, kTolerance);
    // The same button now takes the table away, back on the ship where it was placed: 9.5% less
    // its upgraded 2.5% leaves 7%, from the lamp and the stump table on the other two ships.
    PlaceOrRemove("Breakfast Table");
    EXPECT_NEAR(DamageBonus(), 0.07f, kTolerance);
    Play("expect errors == []");
}

TEST_F(OutfitTest, EachShipFiresOnlyItsOwnElementsFromItsOwnTubes) {
    ElementInventoryData elements;
    // Ice sits in tube 0 of the middle ship and the star in tube 1 of the big one, so a mixed-up
    // tube or ship shows in the pairs.
    elements.AddElement(kIce, 500, 0, kMiddle);
    elements.AddElement(kStar, 500, 1, kBig);
    Start({}, elements, kMiddle);
    using Shots = std::set<std::pair<int, int>>;
    EXPECT_EQ(ElementShots(5), (Shots{{0, kIce}}));
    ChangeShip(kBig);
    EXPECT_EQ(ElementShots(5), (Shots{{1, kStar}}));
    ChangeShip(kMiddle);
    EXPECT_EQ(ElementShots(5), (Shots{{0, kIce}}));
    ChangeShip(kSmall);
    EXPECT_EQ(ElementShots(5), Shots{});
    Play("expect errors == []");
}

}  // namespace
