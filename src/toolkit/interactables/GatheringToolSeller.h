#pragma once

#include "toolkit/economy/FloatingTextResourceAnimator.h"
#include "toolkit/gathering/GatheringTool.h"

namespace Wrenfield::StackyardEngine::Interactables {

/// Sells one tool, once.
class GatheringToolSeller : public Engine::Component {
public:
    std::shared_ptr<Data::Variables::IntVariable> _money;
    std::shared_ptr<Economy::FloatingTextResourceAnimator> _floatingTextResourceAnimator;
    std::shared_ptr<Data::Variables::UniqueIntListVariable> _toolList;  ///< the owned tools' database indices
    std::shared_ptr<Gathering::GatheringToolDefinition> _gatheringToolDefinition;
    int _price = 0;
    Engine::Event<> _buyCompleted;  ///< also raised at the first frame when the tool is owned already

    /// Does nothing when the money falls short or the tool is owned.
    void Buy();

private:
    void OnFirstFrame() override;
    bool IsOwned() const { return _toolList->Contains(_gatheringToolDefinition->DatabaseIndex); }
};

}  // namespace Wrenfield::StackyardEngine::Interactables
