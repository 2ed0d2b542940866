#pragma once

#include "base/Service.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace corvana {

/// One banner over the fight, for a kill or for a lost boss.
class DefeatedText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DefeatedHolder")
    Q_PROPERTY(bool youLost MEMBER youLost CONSTANT)

public:
    DefeatedText(bool lost, QObject* parent) : QObject(parent), youLost(lost) {}

    /// Lets the banner stay for a second, fade and go.
    void EndEffect();
    void Remove();

signals:
    void ending();
    void removed();

private:
    bool youLost;
};

/// Owns the short feedback over the fight: its banners, and the bursts of coins and meat.
class DefeatedHolder : public QObject, public Service<DefeatedHolder> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")

public:
    enum Type { Money, Meat };

    /// Shows a kill banner and three coins.
    void Create();
    /// Ends every banner.
    void Delete();
    void CreateYouLost();
    void DestroyCreatedYouLost();
    void Coin(int type, int count);

signals:
    void bannerCreated(corvana::DefeatedText* banner);
    /// One coin, or one piece of meat, is to pop out.
    void dropped(bool meat);

private:
    DefeatedText* CreateBanner(bool lost);

    QPointer<DefeatedText> createdYouLost;
    std::vector<QPointer<DefeatedText>> list;
};

} // namespace corvana
