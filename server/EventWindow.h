#pragma once

#include "base/DateTime.h"

namespace corvana::server {

class LocalServer;

/// One run of the merge event. A new one starts every week, with the next id and the next theme.
struct EventWindow {
    int Id = 0;
    DateTime Start;
    int Hours = 0;
    int Theme = 0;

    /// The window that is running or, between two, the next one.
    /// The settings EventStart (the first window's start) and EventHours (1 to 168) move the schedule.
    static EventWindow Current(const LocalServer& server);

    bool Contains(DateTime moment) const { return moment >= Start && moment < Start.AddHours(Hours); }
};

} // namespace corvana::server
