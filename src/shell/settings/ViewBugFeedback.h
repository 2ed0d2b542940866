#pragma once

#include "base/Task.h"
#include "shell/panels/PanelOpen.h"

#include <QImage>

namespace corvana {

/// Sends a bug report, with a picture if the player picks one. The server's answer is only logged.
class ViewBugFeedback : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString inputField MEMBER inputField NOTIFY changed)
    Q_PROPERTY(int missingLength READ MissingLength NOTIFY changed)
    Q_PROPERTY(QString image MEMBER image NOTIFY changed)
    Q_PROPERTY(QString imageName MEMBER imageName NOTIFY changed)

public:
    /// In UTF-16 units.
    static constexpr int MinLength = 10;
    static constexpr int LargestSide = 2048;

    ViewBugFeedback() { HelpKey = "Help.BugFreedback"; }

    void TearDown() override;

    Q_INVOKABLE void OnUpdateText(const QString& text);
    Q_INVOKABLE void HandleSend();
    Q_INVOKABLE void HandlePick();

private:
    int MissingLength() const { return std::max(0, MinLength - static_cast<int>(inputField.size())); }
    Task<> PickImage();

    QString inputField;
    QImage texture;
    QString image;
    QString imageName;
};

} // namespace corvana
