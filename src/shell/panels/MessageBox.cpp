/*
 * Opens message boxes and runs what their buttons stand for. The shorter variants look up their
 * phrases and end in the full Show, which moves the two static callbacks into the new box. Each
 * button handler then runs its own box's callback and closes the box.
 */
#include "shell/panels/MessageBox.h"

#include "core/text/Language.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void MessageBox::Show(const QString& title, const QString& message, const QString& buttonText,
                      UIManagerBackground background, const QString& buttonText2, UIManagerButton button2)
{
    SoundManager::Play(SoundManager::Click);
    auto* box = PanelManager::Instance->Open<MessageBox>();
    // Each box holds its own callbacks, so setting the static ones for a later box does not change
    // what this one does.
    box->onOk_ = onClick.Take();
    box->onCancel_ = onClick2.Take();
    box->Title = title;
    box->Message = message;
    box->ButtonText = buttonText;
    box->ButtonText2 = buttonText2;
    box->imageBackground = UIManager::GetPanelBackground(background);
    box->buttonTone2_ = UIManager::GetButton(button2);
    // Open has already built the view, so its bindings pick up the fields only through this
    // signal.
    emit box->changed();
}

void MessageBox::Show(const QString& title, const QString& message)
{
    Show(title, message, Language::Load("UI.Confirm"), UIManagerBackground::Blue);
}

void MessageBox::ShowError(const QString& title, const QString& message)
{
    Show(title, message, Language::Load("UI.Cancel"), UIManagerBackground::Red);
}

void MessageBox::ShowErrorPhrase(const QString& key)
{
    ShowError(Language::Load("MessageBox.Error"), Language::Load(key));
}

void MessageBox::ShowInfoPhrase(const QString& key)
{
    Show(Language::Load("MessageBox.Information"), Language::Load(key));
}

void MessageBox::HandleOk()
{
    // The callback runs while this box is still open; closing starts after it returns.
    onOk_.Take()();
    Close();
}

void MessageBox::HandleCancel()
{
    onCancel_.Take()();
    Close();
}

} // namespace corvana
