#pragma once

#include "economy/rewards/Reward.h"

#include <QString>

#include <map>
#include <vector>

namespace corvana {

/// The description inside an event package.
struct EventData {
    /// Maps from a language code to a text.
    using Translations = std::vector<std::map<QString, QString>>;

    int Id = 0;
    int Version = 0;
    int Type = 0;
    qint64 StartEvent = 0; ///< In Unix seconds.
    int Duration = 0;      ///< In hours.
    Translations Title;
    Translations Description;
    std::map<QString, std::vector<corvana::Reward>> Reward;

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("Version", self.Version);
        field("Type", self.Type);
        field("StartEvent", self.StartEvent);
        field("Duration", self.Duration);
        field("Title", self.Title);
        field("Description", self.Description);
        field("Reward", self.Reward);
    }
};

} // namespace corvana
