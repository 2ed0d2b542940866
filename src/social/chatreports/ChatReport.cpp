/*
 * Opens and closes bubble menus through one shared pointer, which Init, Copy and Report change by
 * way of SetOpened.
 */
#include "social/chatreports/ChatReport.h"

#include "platform/Device.h"
#include "shell/panels/PanelManager.h"
#include "social/chatreports/ViewChatReport.h"

namespace corvana {

void ChatReport::Init(const ChatData& item)
{
    data = item;
    SetOpened(this);
}

void ChatReport::Copy()
{
    if (data.msgType == ChatMessageType::Message) {
        Device::SetClipboard(data.message);
        emit copied();
    }
    SetOpened(nullptr);
}

void ChatReport::Report()
{
    PanelManager::Instance->Open<ViewChatReport>(data);
    SetOpened(nullptr);
}

void ChatReport::SetOpened(ChatReport* menu)
{
    // The pointer is swapped before either signal goes out, so IsShown already gives the new
    // answer when listeners read it.
    if (ChatReport* previous = std::exchange(openedReport, menu))
        emit previous->changed();
    if (menu)
        emit menu->changed();
}

} // namespace corvana
