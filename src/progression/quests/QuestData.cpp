/*
 * Writes the target into a mission's text: "Merge %d" becomes "Merge 5".
 */
#include "progression/quests/QuestData.h"

#include "engine/data/Text.h"

std::string QuestData::ConvertMissionSubject() const {
    return engine::ReplaceAll(missionSubject, "%d", std::to_string(questValue));
}
