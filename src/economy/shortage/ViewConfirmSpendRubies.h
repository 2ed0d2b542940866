#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Asks before rubies are spent; the opener does the spending.
///
///     PanelManager::Instance->Open<ViewConfirmSpendRubies>(price)->onConfirm.Set(this, [this] { Buy(); });
class ViewConfirmSpendRubies : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString value MEMBER Value CONSTANT)
    Q_PROPERTY(QString price MEMBER price_ CONSTANT)

public:
    explicit ViewConfirmSpendRubies(qint64 rubies);

    QString Value;
    Callback<> onConfirm;

    Q_INVOKABLE void Confirm();

private:
    QString price_;
};

} // namespace corvana
