/*
 * Ranks two animals by comparing tuples, whose first differing field decides.
 */
#include "garage/crew/AnimalSorting.h"

#include <tuple>

int AnimalSorting::Sort(const AnimalData& data1, const AnimalData& data2, int inventory1, int inventory2, int batch1,
                        int batch2) {
    const std::tuple rank1(batch1 >= 0, data1.grade, data1.index, inventory1);
    const std::tuple rank2(batch2 >= 0, data2.grade, data2.index, inventory2);
    // The higher rank gives -1 and so comes first: a seated grade 1 beats an unseated grade 5.
    // Between two alike, entry 9 precedes entry 2.
    return (rank1 < rank2) - (rank2 < rank1);
}

bool AnimalSorting::Precedes(const AnimalTable& table, const AnimalInventoryData& inventory, int first, int second) {
    return Sort(table.At(inventory.Indexs[first]), table.At(inventory.Indexs[second]), first, second,
                inventory.BatchIndex[first], inventory.BatchIndex[second]) < 0;
}
