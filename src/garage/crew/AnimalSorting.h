#pragma once

#include "garage/crew/AnimalInventoryData.h"

/// The order of the crew's lists: seated animals first, then the higher grade, the later kind and the newer animal.
class AnimalSorting {
public:
    /// Negative when the first entry comes first, and 0 only for an entry and itself.
    static int Sort(const AnimalData& data1, const AnimalData& data2, int inventory1, int inventory2, int batch1,
                    int batch2);
    /// The same for two inventory indexes.
    static bool Precedes(const AnimalTable& table, const AnimalInventoryData& inventory, int first, int second);
};
