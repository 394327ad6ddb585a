/*
 * Keeps the choice in an engine system, so that Is2D and Set2D work on one shared flag.
 */
#include "foundation/core/Presentation.h"

#include "engine/core/System.h"

namespace Presentation {
namespace {

struct State : Engine::System {
    bool is2D = true;
};

}  // namespace

bool Is2D() {
    return Engine::GetSystem<State>().is2D;
}

void Set2D(bool is2D) {
    Engine::GetSystem<State>().is2D = is2D;
}

}  // namespace Presentation
