#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

/// Entries by key, which a walk visits in the order of their file: `for (const auto& [id, row] : table)`.
template <class TKey, class TRow, class TValue>
class Table {
public:
    using Key = TKey;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
    using Row = TRow;
    using Value = TValue;

    /// For the loader: it moves the entries that are there.
    void Add(Key key, Value value) {
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(std::move(key), std::move(value));
    }

    const Value* Find(KeyView key) const {
        const auto place = m_index.find(key);
        return place == m_index.end() ? nullptr : &m_entries[place->second].second;
    }

    /// The entries for which `isWanted(entry)` holds, in order.
    template <class Predicate>
    std::vector<const Value*> Where(Predicate isWanted) const {
        std::vector<const Value*> found;
        for (const auto& [key, value] : m_entries) {
            if (isWanted(value)) found.push_back(&value);
        }
        return found;
    }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

private:
    std::vector<std::pair<Key, Value>> m_entries;
    std::map<Key, std::size_t, std::less<>> m_index;
};

template <class Row>
using RowTable = Table<int, Row, Row>;
template <class Row>
using ListTable = Table<int, Row, std::vector<Row>>;
template <class Row>
using NamedTable = Table<std::string, Row, Row>;

/// The rows of a list, as a weighted draw or a shuffle takes them. Empty for no list.
template <class Row>
std::vector<const Row*> RowsOf(const std::vector<Row>* list) {
    std::vector<const Row*> rows;
    if (!list) return rows;
    for (const Row& row : *list) rows.push_back(&row);
    return rows;
}

}  // namespace Game
