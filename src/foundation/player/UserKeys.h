#pragma once

#include <string>

/// The keys of the player data. They are also the names in the preferences, so they never change.
namespace UserKeys {

// UserData::IntData
inline const std::string kJewel = "user_jewel";
inline const std::string kGold = "user_gold";
inline const std::string kRebirthPoint = "user_rebirth_point";
inline const std::string kExp = "user_exp";
inline const std::string kLevel = "user_level";
inline const std::string kQuestNumber = "user_quest_number";
inline const std::string kQuestValue = "user_quest_value";
inline const std::string kStageValue = "user_stage_value";
/// The chapter; -1 while none is chosen.
inline const std::string kStageType = "user_stage_type";
inline const std::string kVibrator = "user_vibrator";
inline const std::string kAlert = "user_alert";
inline const std::string kBgVolume = "user_bg_volume";
inline const std::string kEffectVolume = "user_effect_volume";
inline const std::string kReadProlog = "user_read_prolog";
inline const std::string kShowTutorial = "user_show_tutorial";
inline const std::string kTutorialNum = "user_tutorial_num";
inline const std::string kTutorialValue = "user_tutorial_value";
inline const std::string kAirplaneType = "user_airplane_type";
/// -1 while no parts quest runs.
inline const std::string kPartsQuestNum = "user_parts_quest_num";
inline const std::string kPartsQuestValue = "user_parts_quest_value";
inline const std::string kQuestPath = "user_quest_path";
inline const std::string kReturn = "user_return";
inline const std::string kBgVolumeOn = "user_bg_volume_on";
inline const std::string kEffectVolumeOn = "user_effect_volume_on";

// UserData::IntData, followed by a number
inline const std::string kBigPropertyLevel = "airplane_property_level";
inline const std::string kSmallPropertyLevel = "airplane_property_level0";
inline const std::string kMiddlePropertyLevel = "airplane_property_level1";
inline const std::string kMergeLevel = "merge_level";
inline const std::string kEquipAnimal = "equip_animal";
inline const std::string kHighStage = "user_high_stage_";

// UserData::IntData, followed by a mission kind. The game scene registers them from these indices on,
// through UserData::RegisterMissionKeys.
inline const std::string kMissionValue = "mission_value";
inline const std::string kMissionCurNumber = "mission_cur_number";
inline constexpr int kMissionValueIndex = 1000;
inline constexpr int kMissionCurNumberIndex = 1100;
/// The progress of a mission kind whose last mission has been claimed.
inline constexpr int kMissionFinished = -1;

// UserData::FloatData: the volume sliders
inline const std::string kBgVolumn = "bg_volumn";
inline const std::string kEffectVolumn = "effect_volumn";

// UserData::StringData
inline const std::string kEnemyIllust = "user_enemy_illust";
/// Followed by a `TimerAdsType`.
inline const std::string kAdsReuseTime = "user_ads_reuseTime";
/// Followed by a `TimerAdsType`. `IntData` has two unused keys of this name too, which must never be set.
inline const std::string kAdsTime = "user_ads_time";

// The only keys of their stores
inline const std::string kAnimalInventory = "user_animal_inventory";
inline const std::string kFurnitureInventory = "user_furniture_inventory";
inline const std::string kElementInventory = "user_element_inventory";
inline const std::string kMergePosition = "user_merge_position";
inline const std::string kPartsInventory = "user_parts_inventory";

}  // namespace UserKeys
