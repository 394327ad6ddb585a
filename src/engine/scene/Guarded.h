#pragma once

#include "engine/core/Ref.h"

namespace Engine {

/// Logs the exception being handled, with the path of `culprit` when that is an object or a component.
/// A FatalError is thrown on instead.
void ReportException(const Tracked* culprit);

/// Runs game code on the engine's behalf, so that its failure does not end the frame.
template <class Step>
void Guarded(const Tracked* culprit, Step&& step) {
    const Ref<const Tracked> survivor = culprit;
    try {
        step();
    } catch (...) {
        ReportException(survivor);
    }
}

}  // namespace Engine
