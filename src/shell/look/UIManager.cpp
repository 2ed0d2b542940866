#include "shell/look/UIManager.h"

#include "base/Record.h"
#include "core/state/GameData.h"
#include "platform/Pictures.h"
#include "platform/Storage.h"
#include "social/profile/LordIconManager.h"

#include <algorithm>
#include <array>

namespace corvana {

namespace {

// Each in the order of its enumeration.
constexpr std::array buttons{"green", "blue", "red", "orange", "gray"};
constexpr std::array panelBackground{"blue", "orange", "green", "red", "gray"};
constexpr std::array chests{"wooden", "stone", "iron", "gold", "diamond"};

/// Clamps, because some of these numbers come from a save.
QString NameAt(auto member, const std::array<const char*, 5>& names)
{
    return names[std::clamp(static_cast<int>(member), 0, static_cast<int>(names.size()) - 1)];
}

} // namespace

UIManager::UIManager()
{
    if (LordIconManager::ImageExists())
        lordImage = LordIconManager::LoadSprite();
    LoadFlags();
}

void UIManager::LoadFlags()
{
    for (const QString name : {"onz", "eu", "nato", "pirate"})
        flags.push_back({GetFlagCount(), name, "Flags2/c_" + name});

    // A country's ID is saved and sent, and follows from its place in this list: only ever append to it. The server
    // refuses an ID beyond the last.
    const auto countries = FromJsonText<std::vector<QString>>(Storage::Read(":/flags.json").value_or(QByteArray()));
    int id = ProfileLimits::FirstCountryFlagID;
    for (const QString& code : countries.value_or(std::vector<QString>()))
        flags.push_back({id++, "c_" + code, "Flags/c_" + code});
}

QString UIManager::GetButton(UIManagerButton button)
{
    return NameAt(button, buttons);
}

QString UIManager::GetPanelBackground(UIManagerBackground background)
{
    return NameAt(background, panelBackground);
}

QString UIManager::GetChest(UIManagerChest chest)
{
    return "chests/" + NameAt(chest, chests);
}

QString UIManager::GetGenres(Gender gender)
{
    return gender == Gender::Female ? female : male;
}

QString UIManager::GetLords(int id) const
{
    if (id >= FirstPhotoID)
        return lordImage.isEmpty() ? lordDefault : lordImage;
    return QString("lords/%1").arg(std::clamp(id, 0, LordCount - 1));
}

void UIManager::DownloadUserIcon(const QObject* owner, const QString& userID, int iconID,
                                 std::function<void(QString)> callback, DownloadImage::ImageType type)
{
    Callback<QString> deliver;
    deliver.Add(owner, std::move(callback));
    // The own photo can change while the game runs, so it must not come from the cache.
    if (iconID < FirstPhotoID || (userID == GameData.userID && !lordImage.isEmpty())) {
        deliver(GetLords(iconID));
        return;
    }

    auto& avatars = type == DownloadImage::ImageType::Thumbnail ? thumbnailAvatars : bigAvatars;
    if (const auto known = avatars.find(userID); known != avatars.end()) {
        deliver(known->second);
        return;
    }
    downloadImage.GetImageWithCallback(userID, type, [&avatars, userID, deliver](const QImage& image) {
        // Several rows may have asked for one player at once; they share the first photo that arrives.
        QString& avatar = avatars[userID];
        if (avatar.isEmpty() || avatar == lordDefault)
            avatar = image.isNull() ? lordDefault : Pictures::Add(image);
        deliver(avatar);
    });
}

const UIManager::Flag* UIManager::GetFlag(int id) const
{
    const auto found = std::ranges::find(flags, std::clamp(id, 0, flags.back().ID), &Flag::ID);
    return found == flags.end() ? nullptr : &*found;
}

QString UIManager::GetFlagSprite(int id) const
{
    const Flag* flag = GetFlag(id);
    return flag ? flag->sprite : flagDefault;
}

std::vector<UIManager::Flag> UIManager::Findflags(const QString& text) const
{
    std::vector<Flag> found = flags;
    std::erase_if(found, [&](const Flag& flag) { return !flag.name.contains(text); });
    return found;
}

const UIManager::Flag* UIManager::Findflag(const QString& text) const
{
    const auto found = std::ranges::find_if(flags, [&](const Flag& flag) { return flag.name.contains(text); });
    return found == flags.end() ? nullptr : &*found;
}

} // namespace corvana
