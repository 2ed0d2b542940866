/*
 * Stores and signals a new weather; without an instance or a change it does nothing.
 */
#include "shell/effects/ParticleManager.h"

namespace corvana {

void ParticleManager::Active(ParticleEnum weather)
{
    if (!Instance || Instance->weather_ == weather)
        return;
    Instance->weather_ = weather;
    emit Instance->changed();
}

} // namespace corvana
