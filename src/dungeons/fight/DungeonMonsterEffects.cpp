/*
 * One presence value drives the picture, and the tween that moves it ends in the callback of its
 * direction.
 */
#include "dungeons/fight/DungeonMonsterEffects.h"

namespace corvana {

void DungeonMonsterEffects::Cancel()
{
    // The tween must stop first, or its next step would overwrite the full presence.
    motion_.Kill();
    SetPresence(1);
}

void DungeonMonsterEffects::Move(double from, double to, Callback<>& onEnd)
{
    constexpr double Seconds = 0.5;
    const auto apply = [this](double presence) { SetPresence(presence); };
    motion_ = Tween::Start(this, from, to, Seconds, QEasingCurve::OutQuad, apply, [&onEnd] { onEnd(); });
}

void DungeonMonsterEffects::SetPresence(double presence)
{
    presence_ = presence;
    emit changed();
}

} // namespace corvana
