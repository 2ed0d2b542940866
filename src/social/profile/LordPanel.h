#pragma once

#include "base/Task.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

class OpenAchievements;
class OpenRankingList;

/// The player's own profile and combat values, and the way to the letters, settings, achievements and rankings.
class LordPanel : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString yourName READ YourName NOTIFY changed)
    Q_PROPERTY(QString lordIcon READ Portrait NOTIFY changed)
    Q_PROPERTY(QString flag READ Flag NOTIFY changed)
    Q_PROPERTY(QString gender READ GenderIcon NOTIFY changed)
    Q_PROPERTY(QString idText READ IdText NOTIFY changed)
    Q_PROPERTY(QString versionText READ VersionText CONSTANT)
    Q_PROPERTY(QString damage MEMBER damage NOTIFY changed)
    Q_PROPERTY(QString dps MEMBER dps NOTIFY changed)
    Q_PROPERTY(QString defense MEMBER defense NOTIFY changed)
    Q_PROPERTY(QString critical MEMBER critical NOTIFY changed)
    Q_PROPERTY(QString lordPower MEMBER LordPower NOTIFY changed)
    Q_PROPERTY(bool achievementsIsNew MEMBER achievementsIsNew NOTIFY changed)
    Q_PROPERTY(bool sending MEMBER sending_ NOTIFY changed)

public:
    static constexpr int PanelID = 300;

    LordPanel();

    /// May run again on the open panel, to show another account.
    void Init() override;
    /// After an edit, the panel stays until the profile has been sent.
    void Close() override;
    void UpdateStats();

    Q_INVOKABLE void HandleGender();
    Q_INVOKABLE void HandleCountry();
    Q_INVOKABLE void HandleEditName();
    Q_INVOKABLE void HandleEditIcon();
    Q_INVOKABLE void HandleCopy();
    Q_INVOKABLE void HandlePM();
    Q_INVOKABLE void HandleSetting();
    Q_INVOKABLE void HandleOpenAchievement();
    Q_INVOKABLE void HandleOpenRankingList();

private:
    static QString YourName();
    static QString Portrait();
    static QString Flag();
    static QString GenderIcon();
    static QString IdText();
    static QString VersionText();

    void OnEditorClosed(bool edited);
    Task<> SendAndClose();

    QString damage;
    QString dps;
    QString defense;
    QString critical;
    QString LordPower;
    bool achievementsIsNew = false;
    bool edit = false;
    bool sending_ = false;
    QPointer<OpenAchievements> _openAchievements;
    QPointer<OpenRankingList> _openRankingList;
};

} // namespace corvana
