#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

/// A flag held by several owners at once, such as whether an object is still there, shared by the
/// object and every handle to it.
///
/// Handles read their flag on every use, so all flags lie together in a pool of eight-byte cells,
/// where the flags of many objects share a cache line that stays warm, rather than each in an
/// allocation of its own among whatever else was allocated at the time. A cell goes back to the
/// pool when its last holder lets go. Like the scene, flags belong to the main thread: the count
/// of holders is not atomic.
class SharedFlag {
public:
    SharedFlag() = default;
    SharedFlag(std::nullptr_t) {}
    static SharedFlag Make(bool value);

    SharedFlag(const SharedFlag& other) noexcept : _cell(other._cell) {
        if (_cell) ++_cell->flag.holders;
    }
    SharedFlag(SharedFlag&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
    SharedFlag& operator=(SharedFlag other) noexcept {
        std::swap(_cell, other._cell);
        return *this;
    }
    // Every constructor sets the cell, but clang's analyser, following a handle that comes back in a
    // pair and is taken apart by a structured binding, takes it for garbage.
    ~SharedFlag() {
        if (_cell && --_cell->flag.holders == 0) Release(_cell);  // NOLINT(clang-analyzer-core.uninitialized.Branch)
    }

    /// Whether there is a flag at all.
    explicit operator bool() const { return _cell != nullptr; }
    bool operator*() const { return _cell->flag.value; }
    void Set(bool value) { _cell->flag.value = value; }

    /// How many cells are held, for tests.
    static std::size_t HeldCount();

private:
    // A cell in use holds the flag; a free one, the next free cell.
    union Cell {
        struct {
            std::uint32_t holders;
            bool value;
        } flag;
        Cell* nextFree;
    };
    static_assert(sizeof(Cell) == 8);

    explicit SharedFlag(Cell* cell) : _cell(cell) {}
    static void Release(Cell* cell);

    static Cell* _firstFree;
    static Cell* _newestBlock;
    Cell* _cell = nullptr;
};

}  // namespace engine
