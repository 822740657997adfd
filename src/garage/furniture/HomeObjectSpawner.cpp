/*
 * Lets a pointer press either pick the piece under it or put a new one into the cell there. `Init`
 * starts loading the sprites and the prefab and keeps the task, on which each press waits, so
 * presses may come before loading ends. The picked piece stays selected for `RemoveSelectObject`.
 */
#include "garage/furniture/HomeObjectSpawner.h"

#include "foundation/util/SimpleRaycast2D.h"

using Tovren::SimplePhysics2D::SimpleRaycast2D;

engine::Task<> HomeObjectSpawner::Init(engine::TileMap& spawnMap, engine::TileMap& checkMap) {
    _spawnMap = spawnMap;
    _checkMap = checkMap;
    _camera = engine::Camera::Main();
    return _loading = LoadAssets();
}

engine::Task<> HomeObjectSpawner::LoadAssets() {
    co_await _sprites.LoadAssets(HomeObject::kSpriteLabel);
    co_await _prefabs.LoadAssetsGameObject("Prefab");
}

engine::Task<> HomeObjectSpawner::SpawnMousePosition(std::string spriteName) {
    co_await _loading;
    // Read after the wait, so the piece goes where the pointer is once loading has ended.
    const engine::Vec2 point = _camera->ScreenToWorld(engine::Input::PointerPosition());
    if (!_checkMap->GetTile(_checkMap->WorldToCell(point))) co_return;

    if (auto touched = SimpleRaycast2D::GetComponentMousePositionOfTag<HomeObject>(*_camera, HomeObject::kTag)) {
        _selected = touched;
        OnClickHomeObject.Raise(*touched);
    } else {
        SpawnHomeObject(_spawnMap->WorldToCell(point), _sprites.GetAsset(spriteName));
    }
}

HomeObject& HomeObjectSpawner::SpawnHomeObject(engine::Cell cell, engine::Sprite sprite) {
    HomeObject& piece = *_prefabs.GetAsset(HomeObject::kPrefabName).Instantiate<HomeObject>(&_spawnMap->Node());
    piece.Init();
    piece.SetObjSprite(sprite);
    // The midpoint between a cell's centre and that of its diagonal neighbour is their shared
    // corner: with unit square cells, (3.5, 2.5) and (2.5, 1.5) give (3, 2).
    const engine::Vec2 corner = (_spawnMap->CellCenter(cell) + _spawnMap->CellCenter({cell.x - 1, cell.y - 1})) * 0.5f;
    piece.Node().SetPosition(corner);
    return piece;
}

void HomeObjectSpawner::RemoveSelectObject() {
    if (!_selected) return;
    engine::Node& node = _selected->Node();
    // Hidden at once, but destroyed only after `kRemovalSeconds`.
    node.SetActive(false);
    _pendingRemoval = engine::After(node, kRemovalSeconds, [&node] { node.Destroy(); });
}
