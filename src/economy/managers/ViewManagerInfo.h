/*
 * Carries the texts, icon and price of one upgrade from the code that opens the panel to QML. The
 * opener passes a filled Content to the constructor and sets onConfirmUpdate; QML reads the
 * properties and calls HandleUpdate to confirm.
 */
#pragma once

#include "base/BigInt.h"
#include "inventory/items/BacpackItemEnum.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Explains an upgrade card and offers its next level; the card does the buying.
class ViewManagerInfo : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString description READ Description CONSTANT)
    Q_PROPERTY(QString fromText READ FromText CONSTANT)
    Q_PROPERTY(QString toText READ ToText CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(QString price READ btnValue CONSTANT)
    Q_PROPERTY(QString priceIcon READ PriceIcon CONSTANT)
    Q_PROPERTY(bool affordable READ IsAffordable CONSTANT)

public:
    struct Content {
        QString Title = {};
        QString Description = {};
        QString FromText = {};
        QString ToText = {};
        BigInt cost = {};
        QString Icon = {};
        // Names the currency both for the balance check in HandleUpdate and for the icon of the
        // price.
        BacpackItemEnum PriceMoney = BacpackItemEnum::Money;
    };

    explicit ViewManagerInfo(Content content);

    // Runs after the balance check and before the panel closes. HandleUpdate has no spending step,
    // so the charge belongs in here.
    Callback<> onConfirmUpdate;

    Q_INVOKABLE void HandleUpdate();

private:
    QString Title() const { return content_.Title; }
    QString Description() const { return content_.Description; }
    QString FromText() const { return content_.FromText; }
    QString ToText() const { return content_.ToText; }
    QString Icon() const { return content_.Icon; }
    QString btnValue() const { return content_.cost.ToString(); }
    QString PriceIcon() const;
    bool IsAffordable() const;

    // The properties are CONSTANT, so these values must not change once QML has read them.
    Content content_;
};

} // namespace corvana
