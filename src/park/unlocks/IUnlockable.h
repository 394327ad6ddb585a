#pragma once

/// What an unlock zone can open. A bought zone calls Unlock; a restored one Unlock and then LoadUnlocked.
class IUnlockable {
public:
    virtual void Unlock() = 0;
    virtual void LoadUnlocked() = 0;

protected:
    ~IUnlockable() = default;
};
