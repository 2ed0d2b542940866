/*
 * Lets the update notice open the store page through RateUsManager.
 */
#include "persistence/remote/ViewUpdateAvailable.h"

#include "shell/rating/RateUsManager.h"

namespace corvana {

void ViewUpdateAvailable::OpenMarket()
{
    RateUsManager::OpenStorePage();
}

} // namespace corvana
