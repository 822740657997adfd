/*
 * Bundles handles to scene objects whose classes are only declared here, so a source file that
 * calls into one has to include that class's own header.
 */
#pragma once

#include "engine/core/Handle.h"

class AirplanePartsView;
class AnimalView;
class BossManager;
class CombineView;
class EnemyManager;
class HomeObjectManager;
class MergeHandler;
class PlayerManager;
class ResearchView;
class ReturnView;
class StageSystem;

/// The scene's objects whose events the quests count.
struct QuestManagerCollection {
    engine::Handle<EnemyManager> EnemyMgr;
    engine::Handle<BossManager> BossMgr;
    engine::Handle<StageSystem> StageMgr;
    engine::Handle<PlayerManager> PlayerMgr;
    engine::Handle<MergeHandler> MergeHandle;
    // The leading :: names the global class, because inside the struct the member has the same
    // name.
    engine::Handle<::ReturnView> ReturnView;
    engine::Handle<::AnimalView> AnimalView;
    engine::Handle<::CombineView> CombineView;
    engine::Handle<AirplanePartsView> PartsView;
    engine::Handle<HomeObjectManager> HomeObjectMgr;
    engine::Handle<::ResearchView> ResearchView;
};
