/*
 * Stores the message of a status line and passes a press of its reload button on to onReload.
 * SetMessage fills in the fields before Enable emits, so listeners never see half a message.
 */
#include "kit/widgets/FromInternetMessage.h"

#include "kit/Kit.h"

namespace corvana {

void FromInternetMessage::SetMessage(const QString& key, Type type, bool reload)
{
    key_ = key;
    type_ = type;
    reload_ = reload;
    Enable(true);
}

void FromInternetMessage::Enable(bool value)
{
    shown_ = value;
    emit changed();
}

void FromInternetMessage::Reload()
{
    Kit::PlaySound("Click");
    onReload();
}

} // namespace corvana
