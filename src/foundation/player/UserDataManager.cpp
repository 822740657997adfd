/*
 * Carries surplus experience through the level table and writes the level and the remainder back
 * to the player data. The table must be loaded first: while it is empty, `UpdateExp` finds no row
 * and changes nothing.
 */
#include "foundation/player/UserDataManager.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/player/UserData.h"

namespace {

struct TopLevel {
    int level = 0;
};

}  // namespace

int UserDataManager::UserMaxLevel() {
    return engine::Global<TopLevel>().level;
}

void UserDataManager::LoadGameLevelupData() {
    auto levels = ReadLevels(*GameDataManager::GetInstance());
    // `ReadLevels` throws on an empty table, so there is a first row to start from.
    int top = levels.begin()->first;
    for (const auto& [level, row] : levels) top = std::max(top, level);
    engine::Global<TopLevel>().level = top;
    _levelupDatas = std::move(levels);
}

engine::OrderedMap<int, UserLevelupData> UserDataManager::ReadLevels(const GameTables& tables) {
    auto levels = tables.GetTable(kLevelsFile, &UserLevelupData::Level);
    if (levels.empty()) GameTables::ThrowUnusable(kLevelsFile, "it has no rows");
    return levels;
}

void UserDataManager::UpdateExp(int nowExp) {
    const UserLevelupData* row = _levelupDatas.Find(UserData::IntData().GetValue(UserKeys::kLevel));
    if (!row) return;
    // If levels 1 and 2 need 100 and 150, then 270 at level 1 leaves 170, then 20 at level 3.
    while (nowExp >= row->NeedExp) {
        const UserLevelupData* next = _levelupDatas.Find(row->Level + 1);
        if (!next) {
            // Without a next row the experience stops at the need: 620 of 500 becomes 500.
            nowExp = row->NeedExp;
            break;
        }
        nowExp -= row->NeedExp;
        row = next;
    }
    // The level first: setting the experience calls this again, and that call must see the new level.
    UserData::IntData().SetValue(UserKeys::kLevel, row->Level);
    UserData::IntData().SetValue(UserKeys::kExp, nowExp);
    OnUpdateExp.Raise(nowExp, row->NeedExp);
}
