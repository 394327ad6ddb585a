#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/Haptics.h"
#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "foundation/data/Define.h"

class PlayerController;
class SceneObjectPool;

namespace Game {
class Inventory;
class Item;
class MoneyInventory;
struct RefTriggerBuffList;
}  // namespace Game

/// A stage's economy and its start-up: the wallet, the keeper's three levels, the park's items and the
/// stage-clear check. Every change of money or diamonds is stored at once and then announced.
class GameManager : public Singleton<GameManager> {
public:
    /// The level that the keeper has, and the price of the next.
    using LevelView = std::function<void(int level, std::int64_t goldCost, int gemCost)>;

    Engine::Event<std::int64_t> onEventChangedMoney;
    Engine::Event<int> onEventChangedDiamond;
    Engine::Event<const std::string&, int> onEventTriggerGuideText;  ///< the term of the guide line, its repeat
    Engine::Event<> onEventStageClear;

    bool m_use2D = true;
    int m_stage = 1;
    bool m_isExtendedArea = false;
    Engine::Ref<::PlayerController> m_playerController;  ///< the scene's first when not set
    Engine::Ref<SceneObjectPool> m_moneyPool;            ///< the pieces that lie in piles
    Engine::Ref<SceneObjectPool> m_parabolaMoneyPool;    ///< the coins that fly
    Engine::Ref<SceneObjectPool> m_plantPool;
    Engine::Ref<SceneObjectPool> m_meatPool;
    Engine::Template m_poopItem, m_trashItem;              ///< as they lie on the ground
    Engine::Template m_pickupPoopItem, m_pickupTrashItem;  ///< as they are carried
    std::optional<Engine::HapticClip> m_hapticClip;

    static bool USE_2D() { return Instance().m_use2D; }
    /// The direction in which things stack and arc: up the screen in 2D, up from the ground in 3D.
    static Engine::Vec3 PresentationUp() { return USE_2D() ? Engine::kForward : Engine::kUp; }

    int Stage() const { return m_stage; }
    bool IsExtendedArea() const { return m_isExtendedArea; }
    void SetIsExtendedArea(bool isOpen) { m_isExtendedArea = isOpen; }

    ::PlayerController* PlayerController() const { return m_playerController; }
    float PlayerVelocity() const;
    /// True while no pointer is held on the joystick.
    bool IsPlayerStopped() const;
    bool IsPlayerInventoryEmpty() const;
    /// Puts the keeper on the scene's escape point.
    void EmergencyEscape();

    // These return the new balance, which stays between 0 and its type's largest value.
    std::int64_t Money() const { return m_gameInfo.gameMoney; }
    int Diamond() const { return m_gameInfo.diamonds; }
    /// All income passes here, and is multiplied by the revenue bonus.
    std::int64_t AddMoney(std::int64_t addMoney);
    std::int64_t UseMoney(std::int64_t useMoney);
    int AddDiamond(int addDiamond);
    int UseDiamond(int useDiamond);
    bool CanUseDiamond(int useDiamond) const { return Diamond() >= useDiamond; }
    // False, and nothing is taken, when there is too little.
    bool TrySpendMoney(std::int64_t cost);
    bool TrySpendDiamond(int cost);

    // Paying with AD costs nothing here: the caller has shown the advertisement.
    Define::PlayerInfo PlayerInfo() const { return m_playerInfo; }
    void PlayerSpeedLevelUp(Define::eCurrencyType currencyType);
    void PlayerPickupLevelUp(Define::eCurrencyType currencyType);
    void PlayerRevenueLevelUp(Define::eCurrencyType currencyType);
    void RefreshSpeedLevelUI(const LevelView& onRefresh) const;
    void RefreshPickupLevelUI(const LevelView& onRefresh) const;
    void RefreshRevenueLevelUI(const LevelView& onRefresh) const;

    /// Pays for a boost and starts it. `onFinish` learns whether the payment was made.
    void ActiveBoost(const Game::RefTriggerBuffList& refTriggerBuff, const std::function<void(bool)>& onFinish);

    /// Adds the amount to the pile, and one to three pieces while it has room for them.
    void MoneyDrop(Game::MoneyInventory& inventory, std::int64_t money);
    /// Adds one piece that is worth nothing.
    void MoneyDrop(Game::Inventory& inventory);
    /// Coins for show; the caller books the money.
    void ThrowMoney(Engine::Object& from, Engine::Object& to, int loopCount);

    Game::Item& MoneyPoolObject();
    Game::Item& PlantObject();
    Game::Item& MeatObject();
    void ReturnMoneyPool(Game::Item& item);
    void ReturnPlantPool(Game::Item& item);
    void ReturnMeatPool(Game::Item& item);
    // New children of `point`; these are never pooled.
    Game::Item& PoopObject(Engine::Object& point);
    Game::Item& TrashObject(Engine::Object& point);
    Game::Item& PickupPoopObject(Engine::Object& point);
    Game::Item& PickupTrashObject(Engine::Object& point);
    /// Returns food to its pool, and destroys anything else.
    void Discard(Game::Item& item);

    void PlayHaptic();
    /// Shows the guide line with the term's translation, which follows a change of language.
    void TriggerGuideText(const std::string& term, int noticeRepeat);
    bool IsStageClear() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    int FirstFrameOrder() const override;
    void OnLateUpdate() override;
    void OnFocus(bool focused) override;

    void LoadManagers();
    void LoadPlayerInfo();
    void OpenPanels();
    void StartAdvertisements();
    void AdInitCompleted();
    void CheckStageClear();
    void OnStarPassLevelChanged(int) { CheckStageClear(); }
    void OnEventUnlockZone(int) { CheckStageClear(); }

    void SetMoney(std::int64_t money);
    void SetDiamond(int diamonds);
    bool TrySpendCurrency(Define::eCurrencyType currencyType, int useDia, int useMoney);

    /// Pays for the next level, raises `level` and saves it.
    bool BuyLevel(Define::ePlayerSkill skill, int& level, Define::eCurrencyType currencyType);
    void ShowLevel(Define::ePlayerSkill skill, int level, const LevelView& onRefresh) const;
    void CalcRevenueBonus();

    Engine::Routine coThrowMoney(Engine::Ref<Engine::Object> from, Engine::Ref<Engine::Object> to, int count);

    Define::GameInfo m_gameInfo;
    Define::PlayerInfo m_playerInfo;
    float m_revenueBonus = 1;
    int m_dollerMaxCapCnt = 0;  ///< the most pieces that a pile shows
};
