/*
 * Keeps the entries of a dropdown and its chosen index, and tells its owner of a new choice.
 */
#include "marketplace/picker/DropdownList.h"

#include "core/text/Language.h"

namespace corvana {

DropdownList::DropdownList(const QStringList& keys, int value) : value_(value)
{
    for (const QString& key : keys)
        options_.append(Language::Load(key, key));
    options_.append(QString());
}

QStringList DropdownList::FilterKeys()
{
    return {"Sort.All",   "Class.Common", "Class.Rare",  "Class.Legendary", "Class.Epic", "Class.Mythical", Separator(),
            "Gear.Knife", "Gear.Sword",   "Gear.Hammer", "Gear.Shield",     "Gear.Pet",   "Gear.Others"};
}

void DropdownList::Choose(int index)
{
    if (options_.value(index) == Separator()) {
        onSeparatorRefused();
        return;
    }
    // Choosing the shown entry again is silent and causes no reload or rebuild. Otherwise value_
    // is set first, so that listeners already find the new index.
    if (index == value_)
        return;
    value_ = index;
    emit changed();
    onValueChanged(index);
}

} // namespace corvana
