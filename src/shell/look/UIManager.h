#pragma once

#include "base/ProfileLimits.h"
#include "base/Service.h"
#include "persistence/avatars/DownloadImage.h"
#include "shell/look/UIManagerEnums.h"
#include "social/profile/Gender.h"

#include <QObject>

#include <functional>
#include <map>
#include <vector>

namespace corvana {

/// Names the pictures that many features share, and finds players' flags and avatars.
class UIManager : public QObject, public Service<UIManager> {
public:
    struct Flag {
        int ID = 0;
        QString name;
        QString sprite;
    };

    /// A lord icon ID from here on stands for the player's own photo.
    static constexpr int FirstPhotoID = ProfileLimits::PhotoID;
    static constexpr int LordCount = ProfileLimits::LordCount;

    static constexpr const char* dollar = "icons/dollar";
    static constexpr const char* cash = "icons/cash";
    static constexpr const char* points = "icons/points";
    static constexpr const char* rubby = "icons/rubby";
    static constexpr const char* packOfRubies = "icons/packOfRubies";
    static constexpr const char* puzzle = "icons/puzzle";
    static constexpr const char* time = "icons/time";
    static constexpr const char* warpStone = "icons/warpStone";
    static constexpr const char* watchAd = "icons/watchAd";
    static constexpr const char* meat = "icons/meat";
    static constexpr const char* packOfMeat = "icons/packOfMeat";
    static constexpr const char* gear = "icons/gear";
    static constexpr const char* binoculars = "icons/binoculars";
    static constexpr const char* plus = "icons/plus";
    static constexpr const char* flagDefault = "icons/flagDefault";
    static constexpr const char* trainTicket = "icons/trainTicket";
    static constexpr const char* dynamite25 = "icons/dynamite25";
    static constexpr const char* dynamite50 = "icons/dynamite50";
    static constexpr const char* dynamite100 = "icons/dynamite100";
    static constexpr const char* dungeonCoin = "icons/dungeonCoin";
    static constexpr const char* dungeon = "icons/dungeon";
    static constexpr const char* wa_energy = "icons/wa_energy";
    static constexpr const char* lordDefault = "icons/lordDefault";
    static constexpr const char* male = "icons/male";
    static constexpr const char* female = "icons/female";

    UIManager();

    std::vector<Flag> flags; ///< In ascending order of ID; no flag has an ID from 4 to 9.
    QString lordImage;       ///< The player's own photo; empty when there is none.

    // Buttons and panel backgrounds are painted, so these two give a tone of the theme.
    static QString GetButton(UIManagerButton button);
    static QString GetPanelBackground(UIManagerBackground background);
    static QString GetChest(UIManagerChest chest);
    static QString GetGenres(Gender gender);

    /// A built-in icon or the player's own photo; lordDefault for a photo that is missing.
    QString GetLords(int id) const;
    /// Delivers a player's avatar, at once or when it has been downloaded, unless `owner` is gone by then.
    /// A photo that cannot be had is lordDefault, and is not asked for again.
    void DownloadUserIcon(const QObject* owner, const QString& userID, int iconID,
                          std::function<void(QString)> callback,
                          DownloadImage::ImageType type = DownloadImage::ImageType::Thumbnail);

    /// Clamps the ID to those of the list; null in the gap between them.
    const Flag* GetFlag(int id) const;
    /// The flag's picture, or flagDefault: other players can send any ID.
    QString GetFlagSprite(int id) const;
    /// The flags whose name contains the text.
    std::vector<Flag> Findflags(const QString& text) const;
    const Flag* Findflag(const QString& text) const;
    int GetFlagCount() const { return static_cast<int>(flags.size()); }

private:
    void LoadFlags();

    DownloadImage downloadImage;
    std::map<QString, QString> thumbnailAvatars;
    std::map<QString, QString> bigAvatars;
};

} // namespace corvana
