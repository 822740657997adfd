#pragma once

/// What the message popup can say. `TextManager::GetCommonText` has the wording.
enum class CommonViewType {
    NotFoundGold,
    NotFoundJewel,
    NotFoundRebirthPoint,
    CantReturn,
    CantShowAds,
    CantEquip,
    CantEquipRelease,
    MaxLevel,
    UpdateContent,
    SuccessBuy,
    CantEquipElement,
    Saving,
    CompleteSave,
    FailedSave,
    CompleteLoad,
    FailedLoad,
    ConnectInternet,
};

/// What the Yes/No popup can ask. `TextManager::GetCommonSelectText` has the wording.
enum class CommonSelectViewType { SuggestBuy, ProcessPartsQuest, ReloadGame, SaveGame, WatchAds };
