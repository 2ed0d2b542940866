#pragma once

#include "base/Task.h"
#include "shell/panels/PanelOpen.h"

class QImage;

namespace corvana {

/// Lets the player choose a built-in portrait, or crop and upload a photo.
class EditLordIcon : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QStringList lordIcons READ LordIcons CONSTANT)
    Q_PROPERTY(int selectedID MEMBER selectedID NOTIFY changed)
    Q_PROPERTY(QString fromDevice READ FromDevice NOTIFY changed)
    Q_PROPERTY(bool photoSelected READ IsPhotoSelected NOTIFY changed)

public:
    EditLordIcon();

    Q_INVOKABLE void OnUpdate(int id);
    Q_INVOKABLE void HandleSelect();
    Q_INVOKABLE void Confirm();

private:
    /// The built-in portraits, in the order of their IDs.
    static QStringList LordIcons();
    /// The player's photo while it is the lord's picture, else empty.
    static QString FromDevice();
    bool IsPhotoSelected() const;

    Task<> PickAndCrop();
    /// Takes effect at once, without a confirm.
    void UsePhoto(const QImage& photo);

    int selectedID;
};

} // namespace corvana
