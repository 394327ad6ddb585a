#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Measures.h"

/// The worst frames that follow a purchase and a panel's opening, against the median frame of the stage. Neither
/// should pass three median frames, nor 16.7 ms.
class Hitches {
public:
    /// The frames from a purchase on, while what it reveals comes into view.
    void AfterPurchase(int zone, std::span<const double> frames) {
        Keep(m_purchase, fmt::format("zone {}", zone), frames);
    }
    /// The frames from an opening on, while the panel comes into view.
    void AfterOpening(const std::string& panel, std::span<const double> frames) { Keep(m_opening, panel, frames); }

    void Report(benchmark::State& state, double medianMs) const {
        state.counters["median_ms"] = medianMs;
        state.counters["purchase_worst_ms"] = m_purchase.ms;
        state.counters["purchase_medians"] = m_purchase.ms / medianMs;
        state.counters["opening_worst_ms"] = m_opening.ms;
        state.counters["opening_medians"] = m_opening.ms / medianMs;
        state.SetLabel(fmt::format("worst at {} and at {}", m_purchase.at, m_opening.at));
    }

private:
    struct Worst {
        double ms = 0;
        std::string at;
    };

    static void Keep(Worst& worst, std::string at, std::span<const double> frames) {
        if (frames.empty() || std::ranges::max(frames) <= worst.ms) return;
        worst = {std::ranges::max(frames), std::move(at)};
    }

    Worst m_purchase, m_opening;
};
