/*
 * Connects the mission handler to its view and to the integer store of player data. Changes raised
 * by the handler go to the store under numbered keys, and store subscriptions carry values back to
 * the handler and the view. The indexes from CurrentMissionIndexs serve as the types in those
 * keys.
 */
#include "flow/hub/Game_GalageManager.h"
#include "foundation/player/UserData.h"
#include "progression/missions/MissionView.h"

void Game_GalageManager::SetMission() {
    View<MissionView>("View/Mission").SetMissions(_missionHandler.MissionDatas());
}

void Game_GalageManager::AddUserDataToGameData() {
    UserData::RegisterMissionKeys(_missionHandler.CurrentMissionIndexs());
}

void Game_GalageManager::AddMissionEvent() {
    auto& view = View<MissionView>("View/Mission");
    // The view gets a pointer, not a copy, so what it points to must outlive the view's use of it.
    view.MissionValues = &_missionHandler.MissionValues();
    view.OnNextMission.Connect(_missionHandler, &MissionHandler::NextMission);
    _missionHandler.OnCompleteMission.Connect(view, &MissionView::CompleteMission);
    _missionHandler.OnChangeCurrentMission.Connect(view, &MissionView::UpdateCurMissionNumber);
}

void Game_GalageManager::ConnectMissionData() {
    auto& store = UserData::IntData();
    // The returned writer holds its own copy of the key but only a reference to the store. A
    // change of type 3 to value 7 becomes SetValue(NumberedKey(key, 3), 7).
    const auto storeUnder = [&store](const std::string& key) {
        return
            [&store, key](int type, int value) { store.SetValue(UserDataFormat<int>::NumberedKey(key, type), value); };
    };
    _missionHandler.OnChangeMissionValue.Connect(*this, storeUnder(UserKeys::kMissionValue));
    _missionHandler.OnChangeCurrentMission.Connect(*this, storeUnder(UserKeys::kMissionCurNumber));

    // The progress first: it is the number that starts a mission.
    const std::vector<int> types = _missionHandler.CurrentMissionIndexs();
    store.SubscribeValues(_missionHandler, UserKeys::kMissionValue, types, &MissionHandler::UpdateMissionValue);
    store.SubscribeValues(View<MissionView>("View/Mission"), UserKeys::kMissionValue, types,
                          &MissionView::UpdateMissionValue);
    store.SubscribeValues(_missionHandler, UserKeys::kMissionCurNumber, types, &MissionHandler::UpdateCurMissionNumber);
}
