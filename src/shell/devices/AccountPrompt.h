#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

namespace corvana {

/// Joins the account chooser to the sign-in service that asks for it.
class AccountPrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QStringList accounts MEMBER accounts_ NOTIFY accountsChanged)
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(bool hasName READ HasName NOTIFY changed)

public:
    explicit AccountPrompt(QObject* parent = nullptr);

    bool IsShown() const;
    bool HasName() const { return !name_.trimmed().isEmpty(); }

    Q_INVOKABLE void Pick(const QString& account);
    /// Signs in with the typed name.
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel() { Pick({}); }

signals:
    void changed();
    void accountsChanged();

private:
    QStringList accounts_;
    QString name_;
};

} // namespace corvana
