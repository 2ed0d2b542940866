/*
 * Opens a help panel and gives it the text found under a key.
 */
#include "shell/panels/HelpView.h"

#include "core/text/Language.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

void HelpView::Show(const QString& key)
{
    PanelManager::Instance->Open<HelpView>()->Init(Language::Load(key));
}

void HelpView::Init(const QString& text)
{
    value = text;
    // The view already exists by now, so its bindings need this signal to read the text.
    emit changed();
}

} // namespace corvana
