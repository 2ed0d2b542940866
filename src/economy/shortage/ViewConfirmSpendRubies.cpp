/*
 * Formats the question and the price once, at construction; confirming runs the opener's onConfirm
 * and then closes the dialog.
 */
#include "economy/shortage/ViewConfirmSpendRubies.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewConfirmSpendRubies::ViewConfirmSpendRubies(qint64 rubies)
    : Value(Language::Format("ConfirmSpendRubies.Desc", rubies)), price_(NumberEncoder::Format(rubies))
{
    // Puts this dialog on the level that ViewNotEnough::GetMore closes.
    OpenedLevel = 2;
}

void ViewConfirmSpendRubies::Confirm()
{
    SoundManager::Play(SoundManager::Click);
    onConfirm();
    Close();
}

} // namespace corvana
