#include "view/privateRoom/dialogs/create/GameFormScreen.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "view/dialog/LobbyDialog.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"

namespace felt {

void GameFormScreen::setup(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName)
{
    m_ipPort = ipPort;
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_roomName = roomName;
    emit setupChanged();
}

QString GameFormScreen::groupName() const { return ScreenConfigGroupNames::getRoomTypeID(m_roomTypeID); }

bool GameFormScreen::isLeague() const { return m_roomTypeID == GameConstants::ROOM_TYPE____LEAGUE; }

void GameFormScreen::setText(const QString& field, const QString& text) { m_texts.insert(field, text); }

void GameFormScreen::setPrompt(const QString& field, const QString& prompt) { m_prompts.insert(field, prompt); }

void GameFormScreen::showFailure(const FormFailure& f)
{
    const QString text = f.args.isEmpty() ? Loc(f.key) : LocArg(f.key, f.args);
    m_fieldInError = f.field;
    if (f.field.isEmpty()) {
        UIHelper::alert(text, Loc(QStringLiteral("Error")));
        return;
    }
    m_errors.insert(f.field, text);
    emit errorsChanged();
    emit focusField(f.field);
}

void GameFormScreen::help(const QString& textKey, const QString& titleKey)
{
    UIHelper::alert(Loc(textKey), Loc(titleKey));
}

void GameFormScreen::creationComplete()
{
    RoomScreen::creationComplete();
    if (!asksOnOpening()) {
        setCurrentStateVesk(contentState());
        return;
    }
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        sendQuery(c);
}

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
