/*
 * Builds the entries of an event package in memory: a JSON description and three pictures from the
 * game's own assets.
 */
#include "support/EventPackage.h"

#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/Storage.h"

namespace corvana {

std::vector<ZipEntry> EventPackage(int version)
{
    const QString description = R"({"Id":1,"Version":%1,"Type":0,"StartEvent":%2,"Duration":72,"Reward":{},
        "Title":[{"pl":"Król smoków"},{"en":"The Dragon King"}],
        "Description":[{"en":"He has woken, and no lord can beat him alone. Join the others!"}]})";
    const QByteArray monster = Storage::Read(Storage::AssetPath("pictures/monsters/35.png")).value();
    return {
        {"data.json", description.arg(version).arg(Clock::UtcNow().ToUnixSeconds()).toUtf8()},
        {"eventIcon.png", monster},
        {"eventMonster.png", monster},
        {"eventLogo.jpg", Pictures::EncodeJpeg(Pictures::Get("scenes/expedition"))},
    };
}

} // namespace corvana
