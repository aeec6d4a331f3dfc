/*
 * Keeps the typed texts and prompts of a create form and tracks its one outstanding create.
 * beginCreate raises the flag and takeAnswer lowers it; after that, created closes the form or
 * refused brings the inputs back.
 */
#include "view/privateRoom/dialogs/create/GameFormScreen.h"

#include "Loc.h"
#include "view/dialog/LobbyDialog.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

void GameFormScreen::setText(const QString& field, const QString& text) { m_texts.insert(field, text); }

void GameFormScreen::setPrompt(const QString& field, const QString& prompt) { m_prompts.insert(field, prompt); }

ServerConnection* GameFormScreen::beginCreate()
{
    ServerConnection* c = NetworkHelper::connection();
    if (!c)
        return nullptr;
    m_outstanding = true;
    setCurrentStateVesk(QStringLiteral("loading"));
    return c;
}

bool GameFormScreen::takeAnswer(int roomID)
{
    // An answer for another room, or a second one after the first was taken, changes nothing here.
    if (roomID != m_roomID || !m_outstanding)
        return false;
    m_outstanding = false;
    return true;
}

void GameFormScreen::created(const QString& key)
{
    UIHelper::alert(Loc(key), Loc(QStringLiteral("Success")));
    close();
}

void GameFormScreen::refused(const QString& message)
{
    setCurrentStateVesk(contentState());
    if (!message.isEmpty())
        LobbyDialog::pop(message);
}

} // namespace felt
