/*
 * Declares the expedition panel and the properties that QML binds to. Most of the state lives in
 * GameData and is read through static getters, while the panel itself holds the two start prices,
 * the reward table and two progress bars. The invokable methods are the buttons, and they lead
 * into the private helpers, which do the change and emit the signals.
 */
#pragma once

#include "dungeons/expeditions/Expedition.h"
#include "dungeons/expeditions/ExpeditionReward.h"
#include "kit/widgets/ProgressBar.h"
#include "shell/panels/PanelOpen.h"

#include <QVariantList>

namespace corvana {

/// Unlocks, starts, speeds up, claims and upgrades the expedition.
class OpenExpeditionPanel : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(bool locked READ IsLocked NOTIFY changed)
    Q_PROPERTY(bool waiting READ IsWaiting NOTIFY changed)
    Q_PROPERTY(bool finished READ IsFinished NOTIFY changed)
    Q_PROPERTY(QVariantList rewards READ GenerateRewardToShow NOTIFY rewardsChanged)
    Q_PROPERTY(QString cashToUnlock READ CashToUnlockText CONSTANT)
    Q_PROPERTY(QString rubiesToUnlock READ RubiesToUnlockText CONSTANT)

    Q_PROPERTY(QString duration READ Duration NOTIFY changed)
    Q_PROPERTY(QString expeditionCost READ ExpeditionCostText NOTIFY changed)
    Q_PROPERTY(QString rubiesCost READ RubiesCostText NOTIFY changed)

    Q_PROPERTY(corvana::ProgressBar* journey MEMBER journey_ CONSTANT)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY changed)
    Q_PROPERTY(QString boostCost READ BoostCostText NOTIFY changed)
    Q_PROPERTY(bool hasTimeStones READ HasTimeStones NOTIFY changed)

    Q_PROPERTY(int level READ Level NOTIFY changed)
    Q_PROPERTY(corvana::ProgressBar* levelProgress MEMBER levelProgress_ CONSTANT)
    Q_PROPERTY(QString binocularText READ BinocularText NOTIFY changed)
    Q_PROPERTY(bool canUpgrade READ CanUpgrade NOTIFY changed)

public:
    static constexpr int CashToUnlock = 5000;
    static constexpr int RubiesToUnlock = 50;
    // The minutes that RewardAd takes off the journey once an ad has been watched.
    static constexpr int AdBoostMinutes = 30;

    OpenExpeditionPanel();

    void Init() override;
    void HandleClose() override { Close(); }

    Q_INVOKABLE void HandleUnlockCash();
    Q_INVOKABLE void HandleUnlockRubies();
    Q_INVOKABLE void StartExpeditionWithMeat();
    Q_INVOKABLE void StartExpeditionWithRubies();
    Q_INVOKABLE void WatchAdForBoost();
    Q_INVOKABLE void BuyExpeditionBoost();
    Q_INVOKABLE void UseTimeStone();
    Q_INVOKABLE void ClaimRewards();
    Q_INVOKABLE void UpgradeExpedition();

signals:
    // Kept apart from changed, which fires every second, so that the reward list is not rebuilt at
    // each tick.
    void rewardsChanged();
    // Emitted on a valid claim, before the status is reset and the rewards are granted.
    void claimed();

private:
    // Checks and charges nothing; the two unlock buttons do both before they call it.
    void HandleUnlockExpeditions();
    // Also expects the payment and the Waiting check to be done, since it would restart a journey
    // under way.
    void StartExpedition();
    void RewardAd();
    // The common end of the three ways to speed up a journey: ad, rubies and time stone.
    void OnTimeSelected(int minutes);
    void UpdatePrices();
    void UpdateRewards();
    void UpdateStatus();
    // Refreshes the binocular bar; call it after any change to the level or the binoculars.
    void UpdateLevel();

    // The level starts to count at the unlock, so 0 means that the expedition has not been bought
    // yet.
    static bool IsLocked() { return Level() == 0; }
    static bool IsWaiting() { return Expedition::Is(ExpeditionStatusEum::Waiting); }
    static bool IsFinished() { return Expedition::Is(ExpeditionStatusEum::EndTravel); }
    QVariantList GenerateRewardToShow() const;
    static QString CashToUnlockText();
    static QString RubiesToUnlockText();
    static QString Duration();
    QString ExpeditionCostText() const;
    QString RubiesCostText() const;
    static QString TimerText();
    static int BoostCost();
    static QString BoostCostText();
    static bool HasTimeStones();
    static int Level();
    static QString BinocularText();
    // False at the highest level too, where the price is 0.
    static bool CanUpgrade() { return Expedition::CanUpgrade(); }

    // Set when the panel opens and at an upgrade, so the first journey after the unlock is a little cheaper.
    int expeditionCost = 0;
    // Stored together with the meat price, so the number on the button is the one that is charged.
    int rubiesCost = 0;
    // Both the preview and the claim use this table, so it must not be rebuilt between the two
    // within a claim.
    ExpeditionReward expeditionReward;
    // Both bars have the panel as their parent, so Qt deletes them with it, and their pointers can
    // be constant properties.
    ProgressBar* journey_ = new ProgressBar(this);
    ProgressBar* levelProgress_ = new ProgressBar(this);
};

} // namespace corvana
