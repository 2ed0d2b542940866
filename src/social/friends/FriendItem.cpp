/*
 * Passes a row's buttons on to its owner through callbacks; Accept and Reject change no data
 * themselves, while Remove edits GameData.BlockUser.
 */
#include "social/friends/FriendItem.h"

#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void FriendItem::SetAnswering(bool answering)
{
    answering_ = answering;
    emit answeringChanged();
}

void FriendItem::Accept()
{
    SoundManager::Play(SoundManager::Click);
    onAccept();
}

void FriendItem::Reject()
{
    SoundManager::Play(SoundManager::Click);
    onReject();
}

void FriendItem::Remove()
{
    SoundManager::Play(SoundManager::Click);
    // Done before onRemoved, because that callback may take this row out of its list, and Player()
    // is still needed here.
    std::erase(GameData.BlockUser, Player().userID);
    onRemoved();
}

QString FriendItem::PlayerLastOnline() const
{
    if (!Player().lastOnline)
        return {};
    return Language::Format("Friends.LastOnline", Timer::FormatTime(*Player().lastOnline));
}

} // namespace corvana
