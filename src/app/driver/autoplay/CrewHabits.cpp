/*
 * Seats, trains and combines the animals of the crew through the crew's screens. Decisions are
 * made from the stored inventory, where an animal is an index that also serves as its row in the
 * list on the screen. SeatCrew and TrainCrew choose first and open the screen only when there is
 * something to do, while CombineCrew just sorts the spare animals and hands them to Combine.
 */
#include "app/driver/autoplay/CrewHabits.h"

#include "app/driver/autoplay/Inventories.h"
#include "app/driver/autoplay/Research.h"
#include "garage/crew/AnimalManager.h"
#include "progression/quests/QuestData.h"

namespace autoplay {

namespace {

const std::string kView = "View/Animal";
const std::string kBubble = kView + ">@AnimalExpandView";
const std::string kPanel = kView + ">Object/AnimalSelect";

const AnimalInventoryData& Crew(Sight& sight) {
    return *sight.The<AnimalManager>().InventoryData();
}

const AnimalData& KindOf(Sight& sight, int animal) {
    // Two steps: the inventory maps the animal to its kind, and the kind's row holds the grade and
    // prices.
    return sight.The<AnimalManager>().AnimalData().At(Crew(sight).Indexs[animal]);
}

}  // namespace

bool SeatCrew::Act() {
    const AnimalInventoryData& crew = Crew(_sight);
    // No animal counts as grade -1, so an empty seat loses to any grade from 0 up, and a missing
    // candidate wins no seat.
    const auto gradeOf = [&](std::optional<int> animal) { return animal ? KindOf(_sight, *animal).grade : -1; };
    const auto occupantOf = [&](int seat) { return crew.Occupant({Progress::Ship(), seat}); };

    std::optional<int> best;
    // Only this ship's crew is left out, so an animal seated on another ship may be chosen.
    for (int animal = 0; animal < crew.Count(); ++animal)
        if (!crew.SeatOn(Progress::Ship(), animal) && gradeOf(animal) > gradeOf(best)) best = animal;
    int worstSeat = 0;
    for (int seat = 1; seat < ShipFacts(_sight).crewSeat; ++seat)
        if (gradeOf(occupantOf(seat)) < gradeOf(occupantOf(worstSeat))) worstSeat = seat;

    if (gradeOf(best) > gradeOf(occupantOf(worstSeat))) {
        Seat(*best, worstSeat);
    } else if (occupantOf(0) && _sight.IsAskedFor(QuestType::kSeatCrew)) {
        // With no better animal to seat, the quest is met by putting the occupant of seat 0 there
        // once more.
        Seat(*occupantOf(0), 0);
    } else {
        return false;
    }
    return true;
}

void SeatCrew::Seat(int animal, int seat) {
    _controls.OpenFromMenu("Button/Character");
    // A seated animal, here or on another ship, needs one extra click on the equip button before
    // the click that leads to choosing a seat.
    if (Crew(_sight).IsSeated(animal)) ClickEquip(animal);
    ClickEquip(animal);
    _controls.Click(fmt::format("{}>@AnimalEquipElement#{}>@Button", kView, seat));
    _controls.Close(kView);
}

void SeatCrew::ClickEquip(int animal) {
    ClickListRow(_controls, kView, animal);
    _controls.Click(kBubble + ">Button/Equip");
}

bool TrainCrew::Act() {
    std::optional<int> pupil;
    // The lowest level wins among those worth training, and the earlier animal on a tie.
    for (int animal = 0; animal < Crew(_sight).Count(); ++animal)
        if ((!pupil || Crew(_sight).Levels[animal] < Crew(_sight).Levels[*pupil]) && IsWorthTraining(animal))
            pupil = animal;
    if (!pupil) return false;

    _controls.OpenFromMenu("Button/Character");
    ClickListRow(_controls, kView, *pupil);
    _controls.Click(kBubble + ">Button/Upgrade");
    while (IsWorthTraining(*pupil)) _controls.Click(kPanel + ">Button/Upgrade");
    _controls.Click(kPanel + ">Button/Back");
    _controls.Close(kView);
    return true;
}

// Asked again before each upgrade, so training ends as soon as the top level is reached or the
// money no longer suffices.
bool TrainCrew::IsWorthTraining(int animal) {
    const AnimalData& kind = KindOf(_sight, animal);
    const int level = Crew(_sight).Levels[animal];
    if (level >= kind.maxLevel) return false;
    // The price grows with the level: a default of 100 and a variable part of 50 make 250 at level
    // 3.
    const CostData price{kind.costType, kind.costDefault + level * kind.costVariable};
    // A quest lifts both the condition of being seated here and the reserve kept for research; the
    // price only has to be affordable.
    if (_sight.IsAskedFor(QuestType::kLevelUpCrew)) return UserData::HasCost(price.Type, price.Cost);
    return Crew(_sight).SeatOn(Progress::Ship(), animal) && Research::CanSpare(_sight, price);
}

// Seated animals and those of the top grade are left out, so a merge cannot empty a seat.
bool CombineCrew::Act() {
    std::map<int, std::vector<int>> spare;
    for (int animal = 0; animal < Crew(_sight).Count(); ++animal)
        if (const int grade = KindOf(_sight, animal).grade;
            grade < AnimalData::kTopGrade && !Crew(_sight).IsSeated(animal))
            spare[grade].push_back(animal);
    return Combine(_controls, 0, spare);
}

}  // namespace autoplay
