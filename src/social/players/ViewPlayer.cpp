/*
 * Carries out what can be done from a player's card: chatting, writing, inviting, blocking,
 * reporting and enlarging the photo. Show opens the card and Init fetches the portrait. Requests
 * that go on after the card closes work on copied IDs, not on the card itself.
 */
#include "social/players/ViewPlayer.h"

#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "platform/Device.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"
#include "social/announcements/GlobalMessageManager.h"
#include "social/chat/OpenChat.h"
#include "social/friends/AddFriend.h"
#include "social/letters/ViewSendPM.h"
#include "social/players/ReportUser.h"

namespace corvana {

ViewPlayer* ViewPlayer::Show(const UserData& player)
{
    return PanelManager::Instance->Open<ViewPlayer>(player);
}

void ViewPlayer::Init()
{
    // Until this delivers a picture, lordIcon is empty, which LoadingIconSmall reads as still
    // loading and CanEnlarge as not yet possible.
    UIManager::Instance->DownloadUserIcon(this, userData.userID, userData.image, [this](const QString& picture) {
        lordIcon = picture;
        emit changed();
    });
}

void ViewPlayer::HandleChat()
{
    SoundManager::Play(SoundManager::Click);
    OpenChat::OpenConversation(userData);
    Close();
}

void ViewPlayer::HandleLetter()
{
    SoundManager::Play(SoundManager::Click);
    PanelManager::Instance->Open<ViewSendPM>(userData);
    Close();
}

void ViewPlayer::HandleAddFriend()
{
    SoundManager::Play(SoundManager::Click);
    // The callback captures a copy of the ID and not the card, because Close follows at once and
    // the answer may come later.
    AddFriend::SendDataAsync(userData.userID, [invitedID = userData.userID] { Fallback(invitedID); });
    Close();
}

// Static, so it can run without a card. The player sees a local message, and the invited player
// alone is sent the invitation, with the ID and name of the sender.
void ViewPlayer::Fallback(const QString& invitedID)
{
    GlobalMessageManager::Self->SendLocalMessage(Language::Load("Lord.InvitationSend"));
    GlobalMessageManager::SendMessageToServer(
        {.user = UserData{.userID = GameData.userID, .userName = GameData.userName},
         .recipientID = invitedID,
         .msgType = ChatMessageType::FriendInvitation,
         .type = ServerMessageType::MessageIndividual});
}

void ViewPlayer::HandleSendGift()
{
    HandleClose();
}

void ViewPlayer::HandleCopy()
{
    SoundManager::Play(SoundManager::Click);
    // The card stays open, as copying leads nowhere else.
    Device::SetClipboard(userData.userName);
}

void ViewPlayer::HandleReportBlock()
{
    // QML can call this whatever canBlock says, so the rule is checked here again.
    if (!CanBlock())
        return;
    SoundManager::Play(SoundManager::Click);
    // The search keeps each ID from being added twice when the same player is blocked again.
    if (std::ranges::find(GameData.BlockUser, userData.userID) == GameData.BlockUser.end())
        GameData.BlockUser.push_back(userData.userID);
    Close();
}

void ViewPlayer::HandleReportAvatar()
{
    SoundManager::Play(SoundManager::Click);
    // The ID is passed by value, so the report does not depend on the card.
    ReportUser::SendAsync(userData.userID, ReportType::Avatar);
    Close();
}

void ViewPlayer::HandleEnlarge()
{
    // Needs both a photo and a loaded picture, since the enlarged view starts with lordIcon.
    if (CanEnlarge())
        ViewAvatar.Init(userData, lordIcon);
}

bool ViewPlayer::CanBlock() const
{
    return userData.userID != GameData.userID;
}

QString ViewPlayer::Flag() const
{
    return UIManager::Instance->GetFlagSprite(userData.flag);
}

QString ViewPlayer::GenderIcon() const
{
    return UIManager::GetGenres(userData.gender);
}

bool ViewPlayer::HasPhoto() const
{
    // IDs below FirstPhotoID stand for something other than a photo, and such a card offers no
    // enlarging.
    return userData.image >= UIManager::FirstPhotoID;
}

} // namespace corvana
