/*
 * Looks phrases up by key; the fallback overload asks Has first, so Get runs only for a key that
 * has a phrase.
 */
#include "core/text/Language.h"

#include "platform/Phrases.h"

namespace corvana {

QString Language::Load(const QString& key)
{
    return Phrases::Get(key);
}

QString Language::Load(const QString& key, const QString& fallback)
{
    return Phrases::Has(key) ? Phrases::Get(key) : fallback;
}

} // namespace corvana
