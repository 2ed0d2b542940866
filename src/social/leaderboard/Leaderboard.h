#pragma once

#include "kit/RowModel.h"
#include "kit/widgets/FromInternetMessage.h"
#include "platform/Http.h"
#include "social/leaderboard/LeaderboardData.h"
#include "social/ranking/PlaceRow.h"

namespace corvana {

/// One row of a Leaderboard.
class LeaderboardRow : public corvana::PlaceRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by Leaderboard")
    Q_PROPERTY(QString score MEMBER scoreValue NOTIFY changed)
    Q_PROPERTY(QString level MEMBER levelValue NOTIFY changed)

public:
    void Init(const PlayerData& ranking);

private:
    QString scoreValue;
    QString levelValue;
};

/// The list of an event's or a cave's best players with the player's own place, for a panel to hold and a
/// LeaderboardView to show. A reply that comes after its end is dropped.
class Leaderboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a panel")
    Q_PROPERTY(corvana::RowModel* rows READ GetRows CONSTANT)
    Q_PROPERTY(corvana::LeaderboardRow* playerData READ GetPlayerData CONSTANT)
    Q_PROPERTY(corvana::FromInternetMessage* message READ GetMessage CONSTANT)
    Q_PROPERTY(bool loaded MEMBER loaded_ NOTIFY changed)

public:
    /// Starts afresh, as does the reload button. `subject` starts the log lines: "Weaponry ranking".
    Task<> FetchLeaderboard(HttpRequest request, QString subject);

signals:
    void changed();

private:
    RowModel* GetRows() { return &rows_; }
    LeaderboardRow* GetPlayerData() { return &playerData; }
    FromInternetMessage* GetMessage() { return &message; }

    /// Shows the list or an error, and gives whether it was the list.
    bool TakeReply(const QString& text);
    void OnSuccess(const LeaderboardData& data);
    void ShowError(const QString& key);

    RowModel rows_;
    LeaderboardRow playerData;
    FromInternetMessage message;
    bool loaded_ = false;
    /// The reload button shows between attempts, so fetches can overlap; only the newest counts.
    int newestFetch_ = 0;
};

} // namespace corvana
