#include "inventory/nests/EggDialog.h"

#include "core/text/Language.h"
#include "core/text/StringExtensions.h"

namespace corvana {

void EggDialog::Init()
{
    MarkSeen();
}

QString EggDialog::Description() const
{
    return StringExtensions::ReplaceValue(Language::Load("Egg.Desc"), ClassName());
}

} // namespace corvana
