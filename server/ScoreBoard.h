#pragma once

#include "base/Json.h"

#include <optional>

namespace corvana::server {

class LocalServer;
class Store;

/// The best score of each player in one contest, such as a cave or a week of the merge event.
class ScoreBoard {
public:
    static void CreateTable(LocalServer& server);

    ScoreBoard(Store& store, QString kind, int number) : store_(store), kind_(std::move(kind)), number_(number) {}

    /// Reports repeat and overtake each other, so only a higher score or level counts.
    /// A board without levels of its own shows those of the profiles.
    void Report(const QString& userId, qint64 score, std::optional<int> level = {});

    /// The best players, and how this one stands: zeros without a score. Of equal scores the earlier one is ahead.
    Json Standings(const QString& userId, int length) const;

private:
    Store& store_;
    QString kind_;
    int number_;
};

} // namespace corvana::server
