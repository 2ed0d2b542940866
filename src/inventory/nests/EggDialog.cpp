/*
 * Calls MarkSeen on opening and words the description around the class name.
 */
#include "inventory/nests/EggDialog.h"

#include "core/text/Language.h"

namespace corvana {

void EggDialog::Init()
{
    MarkSeen();
}

QString EggDialog::Description() const
{
    return Language::Format("Egg.Desc", ClassName());
}

} // namespace corvana
