#pragma once

namespace corvana {

/// What a calendar day pays: money (D), rubies (R), a warp stone (T), an egg, or fragments of a common (F), rare (Fr),
/// legendary (Fl) or epic (Fe) item. The numbers are stored in saves.
enum class CalendarRewardEnum {
    D200 = 1,
    D500,
    D1000,
    D5000,
    R1,
    R5,
    R10,
    R20,
    T5,
    T10,
    T15,
    T30,
    EggCommon,
    EggRare,
    F5,
    F10,
    F15,
    Fr1,
    Fr5,
    Fr10,
    Fl1,
    Fl5,
    Fe1,
};

} // namespace corvana
