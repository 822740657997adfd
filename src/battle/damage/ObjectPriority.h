#pragma once

#include <map>
#include <vector>

#include "battle/damage/DamagedObject.h"

/// The live targets of each side, lowest priority first, and the aiming questions that shots ask
/// about them. An object leaves by itself when it is taken off the field.
class ObjectPriority : public engine::Lifetime {
public:
    using DamagedObject = Tovren::Object::DamagedObject;
    using DamagedObjectType = Tovren::Object::DamagedObjectType;

    struct Entry {
        int Priority = 0;
        engine::Handle<DamagedObject> Object;
        /// Waits for the object to be taken off the field, for as long as the entry is listed.
        engine::Subscription Leaving;
    };

    /// Each call makes an entry of its own, also for an object that is listed already.
    void AddPriority(DamagedObjectType objectType, int key, DamagedObject& obj);
    /// Removes the object's first entry.
    void RemovePriority(DamagedObjectType objectType, const DamagedObject& obj);

    engine::Handle<DamagedObject> GetObject(DamagedObjectType type) const;
    /// Null for a side that never had a target. Not to be kept across frames.
    const std::vector<Entry>* GetObjects(DamagedObjectType type) const;
    /// Of equally near ones, the first in the list.
    engine::Handle<DamagedObject> GetNearObject(DamagedObjectType type, engine::Vec2 pos) const;

    // Headings from `pos`; straight down when there is no target.
    float GetNearObjectAngle(DamagedObjectType type, engine::Vec2 pos) const;
    float GetPriorityObjectAngle(DamagedObjectType objectType, engine::Vec2 pos) const;

    static int ComparePriority(const Entry& a, const Entry& b);

private:
    void RemoveAll(DamagedObjectType objectType, const DamagedObject& obj);

    /// Mutable so that a question can first drop the objects that were destroyed without notice.
    mutable std::map<DamagedObjectType, std::vector<Entry>> _objectPrioritys;
};
