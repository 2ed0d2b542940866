#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace corvana {

/// Walks the player's folders for the image picker. It opens where it was left, at first in the pictures folder.
class ImageBrowser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString folder MEMBER folder_ NOTIFY changed)
    Q_PROPERTY(bool canGoUp READ CanGoUp NOTIFY changed)
    Q_PROPERTY(QVariantList entries MEMBER entries_ NOTIFY changed)

public:
    explicit ImageBrowser(QObject* parent = nullptr);

    bool IsShown() const;
    bool CanGoUp() const;

    /// Enters a folder of the list, or picks a file.
    Q_INVOKABLE void Open(const QString& name);
    Q_INVOKABLE void GoUp();
    Q_INVOKABLE void Cancel();

signals:
    void changed();

private:
    void Refresh();

    QString folder_;
    /// Folders first, each entry with its name, url and isFolder.
    QVariantList entries_;
};

} // namespace corvana
