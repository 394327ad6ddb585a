#include <random>

#include <gtest/gtest.h>

#include "desktop/Batches.h"

using namespace Engine;
using namespace Desktop;

namespace {

struct Drawn {
    int state;
    std::vector<int> quads;
};

/// Each quad is one vertex here, which carries its number.
class BatchesTest : public ::testing::Test {
protected:
    void Add(int state, Rect box) {
        m_boxes.push_back(box);
        m_states.push_back(state);
        m_batches.Add(state, box, {SDL_Vertex{.tex_coord = {float(m_boxes.size() - 1), 0}}});
    }

    std::vector<Drawn> Flush() {
        m_batches.Flush();
        return std::exchange(m_calls, {});
    }

    std::vector<Rect> m_boxes;
    std::vector<int> m_states;
    std::vector<Drawn> m_calls;
    Batches<int> m_batches{[this](const int& state, const std::vector<SDL_Vertex>& vertices) {
        Drawn& call = m_calls.emplace_back(Drawn{state, {}});
        for (const SDL_Vertex& vertex : vertices) call.quads.push_back(int(vertex.tex_coord.x));
    }};
};

TEST_F(BatchesTest, QuadsThatMeetAreDrawnInTheirOrderAndTheRestJoinEarlierCalls) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(0, 100), side(1, 12), small(0.5f, 4);
    std::uniform_int_distribution<int> state(0, 5);
    for (int frame = 0; frame < 50; ++frame) {
        m_boxes.clear();
        m_states.clear();
        // Few states in most frames, so that calls are joined; up to six in some, more than may stay open at once.
        // Small quads in some, which meet seldom, so that calls grow long.
        const int states = frame % 3 == 0 ? 6 : 2;
        auto& sides = frame % 2 ? small : side;
        for (int quad = 0; quad < 300; ++quad) {
            const Vec2 corner(at(random), at(random));
            Add(state(random) % states, {corner, corner + Vec2(sides(random), sides(random))});
        }
        const std::vector<Drawn> calls = Flush();

        std::vector<int> drawnAt(m_boxes.size(), -1);
        int position = 0;
        for (const Drawn& call : calls) {
            for (const int quad : call.quads) {
                ASSERT_EQ(drawnAt[quad], -1) << "quad " << quad << " is drawn twice";
                drawnAt[quad] = position++;
                EXPECT_EQ(m_states[quad], call.state);
            }
        }
        ASSERT_EQ(position, int(m_boxes.size()));
        for (std::size_t a = 0; a < m_boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < m_boxes.size(); ++b) {
                if (m_boxes[a].Overlaps(m_boxes[b])) {
                    ASSERT_LT(drawnAt[a], drawnAt[b]) << "frame " << frame;
                }
            }
        }
        if (states == 2) {
            EXPECT_LT(calls.size(), m_boxes.size() / 3) << "frame " << frame;
        }
    }
}

TEST_F(BatchesTest, LabelsAmongFiguresTakeOneCallAndOneOverAFigureTakesItsOwn) {
    // Figures in a row, each with a label beside it.
    for (int i = 0; i < 20; ++i) {
        const float x = float(i) * 10;
        Add(0, {{x, 0}, {x + 4, 4}});
        Add(1, {{x, 6}, {x + 4, 8}});
    }
    std::vector<Drawn> calls = Flush();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].quads.size(), 20u);

    // A label lies on the second figure, and the third figure on it.
    m_boxes.clear();
    m_states.clear();
    Add(0, {{0, 0}, {4, 4}});
    Add(0, {{10, 0}, {14, 4}});
    Add(1, {{12, 2}, {16, 3}});
    Add(0, {{15, 0}, {19, 4}});
    Add(0, {{40, 0}, {44, 4}});
    calls = Flush();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].quads, (std::vector{0, 1}));
    EXPECT_EQ(calls[1].quads, (std::vector{2}));
    EXPECT_EQ(calls[2].quads, (std::vector{3, 4}));
}

}  // namespace
