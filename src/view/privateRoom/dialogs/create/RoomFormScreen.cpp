/*
 * Holds the room a create form belongs to, opens the form with its query or its inputs, and keeps
 * the error text of each field for the view.
 */
#include "view/privateRoom/dialogs/create/RoomFormScreen.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"

namespace felt {

void RoomFormScreen::setup(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName)
{
    m_ipPort = ipPort;
    m_roomTypeID = roomTypeID;
    m_roomID = roomID;
    m_roomName = roomName;
    emit setupChanged();
}

bool RoomFormScreen::isLeague() const { return m_roomTypeID == GameConstants::ROOM_TYPE____LEAGUE; }

void RoomFormScreen::creationComplete()
{
    RoomScreen::creationComplete();
    if (!asksOnOpening()) {
        setCurrentStateVesk(contentState());
        return;
    }
    // Set before the query goes out, so that the reply's switch to the inputs comes after it.
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection())
        sendQuery(c);
}

void RoomFormScreen::showFailure(const FormFailure& f)
{
    const QString text = f.args.isEmpty() ? Loc(f.key) : LocArg(f.key, f.args);
    // Set for an alert too, where the empty name clears the previous field.
    m_fieldInError = f.field;
    if (f.field.isEmpty()) {
        UIHelper::alert(text, Loc(QStringLiteral("Error")));
        return;
    }
    // The text is stored before the signals go out, so the view finds it when it moves the focus.
    // Errors of other fields stay.
    m_errors.insert(f.field, text);
    emit errorsChanged();
    emit focusField(f.field);
}

void RoomFormScreen::clearErrors()
{
    m_fieldInError.clear();
    if (m_errors.isEmpty())
        return;
    m_errors.clear();
    emit errorsChanged();
}

void RoomFormScreen::help(const QString& textKey, const QString& titleKey) { UIHelper::alert(Loc(textKey), Loc(titleKey)); }

} // namespace felt
