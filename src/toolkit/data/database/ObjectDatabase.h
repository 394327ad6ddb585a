#pragma once

#include <memory>
#include <vector>

#include "toolkit/data/variables/Variables.h"

namespace Wrenfield::StackyardEngine::Data::Database {

struct IDatabaseEntry {
    int DatabaseIndex = 0;  ///< set by its database; this is what a save holds of it
};

template <std::derived_from<IDatabaseEntry> T>
class ObjectDatabase : public DataAsset {
public:
    std::vector<std::shared_ptr<T>> _objects;  ///< may have gaps

    /// Gives each entry its index.
    void OnEnable() override {
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            if (_objects[i]) _objects[i]->DatabaseIndex = int(i);
        }
    }

    /// Appends the entries in the order of `ids`, skipping an id that names none. False when `ids` is empty.
    bool GetObjects(const std::vector<int>& ids, std::vector<std::shared_ptr<T>>& result) const {
        for (const int id : ids) {
            if (id >= 0 && id < std::ssize(_objects) && _objects[id]) result.push_back(_objects[id]);
        }
        return !ids.empty();
    }
};

/// The entries of a database that a saved list of indices names, kept up to date while it is enabled.
template <class T>
class IndexLookup : public DataAsset {
public:
    std::shared_ptr<ObjectDatabase<T>> _objectDatabase;
    std::shared_ptr<Variables::UniqueIntListVariable> _savedIndex;

    const std::vector<std::shared_ptr<T>>& AvailableObjects() const { return _availableObjects; }

    void OnEnable() override {
        _savedIndex->ValueSet.Add(this, &IndexLookup::Refill);
        Refill(_savedIndex->RuntimeValue());
    }
    void OnDisable() {
        _savedIndex->ValueSet.RemoveAll(this);
        _availableObjects.clear();
    }

private:
    void Refill(const std::vector<int>& ids) {
        _availableObjects.clear();
        _objectDatabase->GetObjects(ids, _availableObjects);
    }

    std::vector<std::shared_ptr<T>> _availableObjects;
};

}  // namespace Wrenfield::StackyardEngine::Data::Database
