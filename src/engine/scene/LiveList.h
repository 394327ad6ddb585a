#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// What a system walks each frame, in order of joining. Members may join and leave during a walk; those
/// that join are first visited by the next one. Joining and leaving take constant time.
template <class T>
class LiveList {
public:
    /// A member's place in the list. The member keeps it, and must leave before it dies.
    class Place {
    public:
        bool IsListed() const { return m_index != kNone; }

    private:
        friend class LiveList;
        static constexpr std::size_t kNone = ~std::size_t(0);
        std::size_t m_index = kNone;
    };

    /// Both do nothing when it is so already.
    void Add(T& member, Place& place) {
        if (place.IsListed()) return;
        place.m_index = m_entries.size();
        m_entries.push_back({&member, &place});
    }
    void Remove(Place& place) {
        if (!place.IsListed()) return;
        m_entries[place.m_index] = {};
        place.m_index = Place::kNone;
        m_hasGaps = true;
    }

    /// Not to be nested on one list.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (m_hasGaps) CloseGaps();
        for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
            if (T* member = m_entries[i].member) visit(*member);
        }
    }

private:
    struct Entry {
        T* member = nullptr;
        Place* place = nullptr;
    };

    void CloseGaps() {
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < m_entries.size(); ++i) m_entries[i].place->m_index = i;
        m_hasGaps = false;
    }

    std::vector<Entry> m_entries;
    bool m_hasGaps = false;
};

}  // namespace Engine
