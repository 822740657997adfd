#pragma once

#include "engine/Core.h"
#include "foundation/records/GameLimits.h"

/// The side of a fighter that the merge rules deal with: its grade, and its end in a merge.
class MergeObject : public engine::Component {
public:
    /// The number of grades.
    static constexpr int MaxMergeIndex = kMergeGradeCount;
    static constexpr int kTopGrade = MaxMergeIndex - 1;

    /// The research level of its grade has changed.
    engine::Signal<> OnChangeHp;
    /// A merge consumes it.
    engine::Signal<> OnMerge;

    int MergeIdx() const { return _mergeIdx; }
    void SetMergeIdx(int mergeIdx);
    /// Follows the research level of its grade, in place of the one it followed before.
    void SubscribeUpgrade();

private:
    int _mergeIdx = 0;
    engine::Subscription _upgradeDisposable;
};
