#pragma once

#include "base/Decimal.h"
#include "social/ranking/PlaceRow.h"

namespace corvana {

enum class RankingType { Points, Power, Kills };

/// One place of a ranking, as the server sends it.
struct RankingEntry {
    int id = 0; ///< The place, which the game counts for itself.
    QString userID;
    QString Name;
    int ImageID = 0;
    Decimal Value;
    int flag = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("userID", self.userID);
        field("Name", self.Name);
        field("ImageID", self.ImageID);
        field("Value", self.Value);
        field("flag", self.flag);
    }
};

/// One place as its row shows it.
struct Ranking {
    int ID = 0; ///< The place.
    QString accoundID;
    QString Name;
    Decimal Value;
    int IconID = 0;
    int Flag = 0;
    RankingType rankingType{};
};

/// One row of the ranking panel.
class RankingItem : public corvana::PlaceRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by RankingDownload")
    Q_PROPERTY(QString rankingValue MEMBER LordRankingValue NOTIFY changed)
    Q_PROPERTY(QString shortValue MEMBER shortValue_ NOTIFY changed)
    Q_PROPERTY(QString rankingIcon MEMBER RankingIcon NOTIFY changed)

public:
    void Init(const Ranking& ranking);

private:
    QString LordRankingValue;
    QString shortValue_;
    QString RankingIcon;
};

} // namespace corvana
