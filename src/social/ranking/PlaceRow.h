#pragma once

#include "social/players/PlayerRow.h"
#include "social/ranking/RankingManager.h"

namespace corvana {

/// The base of a row of any ranking or leaderboard: a player, and the place with its medal.
class PlaceRow : public corvana::PlayerRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a list")
    Q_PROPERTY(int place MEMBER NumberValue NOTIFY changed)
    Q_PROPERTY(QString medal READ NumberIcon NOTIFY changed)

public:
    /// Opens the player's card, unless it would be the player's own.
    Q_INVOKABLE void HandleShowSendPM();

protected:
    void SetPlace(int place, const UserData& player);

private:
    QString NumberIcon() const { return RankingManager::MedalOf(NumberValue); }

    int NumberValue = 0;
};

} // namespace corvana
