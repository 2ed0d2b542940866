#pragma once

#include "economy/shortage/ResourcePicker.h"

namespace corvana {

/// Lets the player change the shortage dialog's choice of packs. It spends nothing itself.
class ViewSelectResource : public corvana::ResourcePicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString useBtnText READ UseBtnText NOTIFY changed)

public:
    ViewSelectResource(const std::vector<BackpackPtr>& selection, const Resource& currency)
        : ResourcePicker(currency, selection)
    {
    }

    /// Gets copies of the chosen stacks, each with the chosen number as its Fragments.
    Callback<const std::vector<BackpackPtr>&> onSelected;

    Q_INVOKABLE void HandleUse();

private:
    QString UseBtnText() const { return Resource::UseCaption(GlobalCount()); }
};

} // namespace corvana
