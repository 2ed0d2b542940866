/*
 * Builds one counter per owned stack, adds up their worth, and passes each counter's change on as
 * the dialog's own.
 */
#include "economy/shortage/ResourcePicker.h"

#include "economy/shortage/SelectResource.h"

#include <algorithm>

namespace corvana {

ResourcePicker::ResourcePicker(const Resource& resource, const std::vector<BackpackPtr>& selection)
    : resource_(resource)
{
    HelpKey = "Help.SelectResource";
    for (const BackpackPtr& stack : resource.OwnedStacks()) {
        // Matched by ID because the selection may hold clones, as the one from ViewNotEnough does.
        // Stacks without a match start at 0.
        const auto chosen = std::ranges::find(selection, stack->ID, &Backpack::ID);
        const int count = chosen == selection.end() ? 0 : (*chosen)->Fragments.ToInt();
        selectResources.Append(new SelectResource(stack, count))->onChange.Set(this, [this] { emit changed(); });
    }
}

Decimal ResourcePicker::GlobalCount() const
{
    Decimal total;
    for (const SelectResource* counter : selectResources.Rows<SelectResource>())
        total += counter->GetCount();
    return total;
}

} // namespace corvana
