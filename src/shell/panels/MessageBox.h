#pragma once

#include "shell/look/UIManagerEnums.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// A modal box with one or two buttons. All texts arrive localised.
class MessageBox : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString title MEMBER Title NOTIFY changed)
    Q_PROPERTY(QString message MEMBER Message NOTIFY changed)
    Q_PROPERTY(QString buttonText MEMBER ButtonText NOTIFY changed)
    Q_PROPERTY(QString buttonText2 MEMBER ButtonText2 NOTIFY changed)
    Q_PROPERTY(QString tone MEMBER imageBackground NOTIFY changed)
    Q_PROPERTY(QString buttonTone2 MEMBER buttonTone2_ NOTIFY changed)

public:
    /// What the buttons do. Set them just before Show; the next box takes them over.
    static inline Callback<> onClick;
    static inline Callback<> onClick2;

    QString Title;
    QString Message;
    QString ButtonText;
    /// Empty: there is no second button.
    QString ButtonText2;

    static void Show(const QString& title, const QString& message, const QString& buttonText,
                     UIManagerBackground background, const QString& buttonText2 = {},
                     UIManagerButton button2 = UIManagerButton::ButtonBlue);
    static void Show(const QString& title, const QString& message);
    static void ShowError(const QString& title, const QString& message);
    /// The usual error box, with the phrase of that key.
    static void ShowErrorPhrase(const QString& key);
    static void ShowInfoPhrase(const QString& key);

    Q_INVOKABLE void HandleOk();
    Q_INVOKABLE void HandleCancel();

private:
    Callback<> onOk_;
    Callback<> onCancel_;
    QString imageBackground = "blue";
    QString buttonTone2_ = "blue";
};

} // namespace corvana
