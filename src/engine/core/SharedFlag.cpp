#include "engine/core/SharedFlag.h"

#include <utility>

#include <sanitizer/asan_interface.h>

namespace engine {

namespace {

// Cells are taken from blocks of a page each, which are never given back: the pool only grows to
// the most flags held at once. Free cells are poisoned, so that the address sanitizer reports a
// flag used after its last holder let go. The leak checker does not follow pointers in poisoned
// memory, so the first cell of each block holds the block made before it, never poisoned.
constexpr std::size_t kCellsPerBlock = 512;

std::size_t heldCells = 0;

}  // namespace

// Constant-initialised, and never destroyed, so that flags can be let go of as the program ends.
SharedFlag::Cell* SharedFlag::_firstFree = nullptr;
SharedFlag::Cell* SharedFlag::_newestBlock = nullptr;

SharedFlag SharedFlag::Make(bool value) {
    if (!_firstFree) {
        Cell* block = new Cell[kCellsPerBlock];
        block[0].nextFree = std::exchange(_newestBlock, block);
        for (std::size_t i = kCellsPerBlock; i-- > 1;) {
            block[i].nextFree = _firstFree;
            _firstFree = &block[i];
        }
        ASAN_POISON_MEMORY_REGION(block + 1, sizeof(Cell) * (kCellsPerBlock - 1));
    }
    Cell* cell = _firstFree;
    ASAN_UNPOISON_MEMORY_REGION(cell, sizeof(Cell));
    _firstFree = cell->nextFree;
    cell->flag = {.holders = 1, .value = value};
    ++heldCells;
    return SharedFlag(cell);
}

void SharedFlag::Release(Cell* cell) {
    --heldCells;
    cell->nextFree = _firstFree;
    _firstFree = cell;
    ASAN_POISON_MEMORY_REGION(cell, sizeof(Cell));
}

std::size_t SharedFlag::HeldCount() {
    return heldCells;
}

}  // namespace engine
