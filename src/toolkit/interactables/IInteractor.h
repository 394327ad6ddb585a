#pragma once

namespace Wrenfield::StackyardEngine::Interactables {

/// Says whether the owner of a stack may exchange items now.
class IInteractor {
public:
    virtual ~IInteractor() = default;
    virtual bool Interactable() const = 0;
};

class AlwaysEnableInteraction : public IInteractor {
public:
    bool Interactable() const override { return true; }
};

}  // namespace Wrenfield::StackyardEngine::Interactables
