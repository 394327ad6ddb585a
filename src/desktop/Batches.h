#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace Desktop {

/// Triangles gathered into as few calls as the order of their quads allows. A quad whose state differs from the last
/// one's joins an earlier call of its own state when nothing it overlaps has come since, for then every pixel is still
/// painted in the order of the quads. A label over a crowd of figures thus costs a call for all the labels, not two
/// calls for each of them.
template <class State>
class Batches {
public:
    /// Draws the triangles of one call.
    using Sink = std::function<void(const State&, const std::vector<SDL_Vertex>&)>;

    explicit Batches(Sink sink) : m_sink(std::move(sink)) {}

    /// `box` holds every pixel that the triangles may touch.
    void Add(const State& state, const Engine::Rect& box, std::initializer_list<SDL_Vertex> triangles) {
        Batch* into = nullptr;
        for (std::size_t i = m_open; i-- > 0;) {
            if (m_batches[i].state == state) {
                into = &m_batches[i];
                break;
            }
            if (m_batches[i].Overlaps(box)) break;
        }
        if (!into) into = &Open(state);
        into->vertices.insert(into->vertices.end(), triangles);
        into->boxes.push_back(box);
        into->bounds = into->boxes.size() == 1
                           ? box
                           : Engine::Rect{glm::min(into->bounds.min, box.min), glm::max(into->bounds.max, box.max)};
    }

    /// Draws what was added, in order.
    void Flush() {
        for (std::size_t i = 0; i < m_open; ++i) Draw(m_batches[i]);
        m_open = 0;
    }

    /// How many calls what was added takes so far.
    std::size_t Open() const { return m_open; }

private:
    /// Beyond these, the oldest call is drawn, which is always in order.
    static constexpr std::size_t kMostOpen = 4;
    /// A call of more quads than this is taken to overlap whatever meets its bounds, rather than looked through.
    static constexpr std::size_t kMostLookedAt = 64;

    struct Batch {
        State state;
        std::vector<SDL_Vertex> vertices;
        std::vector<Engine::Rect> boxes;
        Engine::Rect bounds;

        bool Overlaps(const Engine::Rect& box) const {
            if (!bounds.Overlaps(box)) return false;
            if (boxes.size() > kMostLookedAt) return true;
            return std::ranges::any_of(boxes, [&](const Engine::Rect& other) { return other.Overlaps(box); });
        }
    };

    Batch& Open(const State& state) {
        if (m_open == kMostOpen) {
            Draw(m_batches.front());
            std::rotate(m_batches.begin(), m_batches.begin() + 1, m_batches.end());
            --m_open;
        }
        Batch& batch = m_batches[m_open++];
        batch.state = state;
        return batch;
    }

    void Draw(Batch& batch) {
        if (!batch.vertices.empty()) m_sink(batch.state, batch.vertices);
        batch.vertices.clear();
        batch.boxes.clear();
    }

    Sink m_sink;
    std::array<Batch, kMostOpen> m_batches;
    std::size_t m_open = 0;
};

}  // namespace Desktop
