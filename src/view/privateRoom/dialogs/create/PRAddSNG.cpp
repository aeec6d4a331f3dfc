/*
 * Adds to TourneyForm what is particular to the SNG form: its game types, its reply events and two
 * inputs beyond the common ones, the player count and how many games to create. runChecks
 * validates a fresh input() and leaves the rest to the base's submit.
 */
#include "Loc.h"
#include "events/responses/PrivateRoomGameCreationResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/TemplateModels.h"
#include "privateRoom/TourneyForms.h"
#include "privateRoom/TourneyRules.h"
#include "util/Utils.h"
#include "view/VeskBrisel.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"

#include <algorithm>

namespace felt {

PRAddSNG::PRAddSNG(QObject* parent)
    : TourneyForm(true, parent)
{
}

QString PRAddSNG::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRAddSNG %1 %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRAddSNG::screenConfig(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName)
{
    return roomFormConfig<PRAddSNG>(QStringLiteral("PRAddSNGView"), getTag(roomTypeID, roomID), ipPort, roomTypeID, roomID, roomName);
}

QString PRAddSNG::title() const { return Loc(QStringLiteral("AddSNG")); }

const QList<GameTypeChoice>& PRAddSNG::gameTypes() const
{
    static const QList<GameTypeChoice> types = choicesOf(VeskBrisel::GAMETYPE_ADD_SNG_PR_AC);
    return types;
}

void PRAddSNG::initialize()
{
    TourneyForm::initialize();
    using LED = LobbyEventDispatcher;
    // Types and events are listed in the same order: query, success, failure, template created,
    // template fetched. Swapping two in one list would tie an event to the wrong response type.
    bindReplies<PrivateRooms_create_SNG_query_Response, PrivateRooms_create_SNG_success_Response,
        PrivateRooms_create_sng_fails_Reponse, PrivateRooms_create_template_SNG_success_Response, TemplateModel_SNG>(
        { LED::PRIVATE_ROOM_CREATE_SNG_QUERY, LED::PRIVATE_ROOM_CREATE_SNG_SUCCESS, LED::PRIVATE_ROOM_CREATE_SNG_FAIL,
            LED::PRIVATE_ROOM_CREATE_TEMPLATE_SNG_SUCCESS, LED::PRIVATE_ROOM_TEMPLATE_GET_SNG,
            QStringLiteral("SNGWasAdded") },
        [this](const TemplateModel_SNG& t) { applyTemplate(t); });
}

SngFormInput PRAddSNG::input() const
{
    SngFormInput in;
    fillCommon(in);
    in.players = text(QStringLiteral("maxPlayersInput"));
    // The picker's row counts from 0, so row 0 creates 1 game and row 9 creates 10. The clamp
    // turns a missing selection of -1 into 1 game.
    in.numToCreate = 1 + std::clamp(index(QStringLiteral("numToCreate_PickerList")), 0, 9);
    return in;
}

bool PRAddSNG::runChecks(bool send, bool isTemplate, const QString& templateName)
{
    return submit<SngRequest>(validateSng(input()), send, isTemplate, templateName);
}

void PRAddSNG::applyTemplate(const TemplateModel_SNG& t)
{
    applySharedTemplate(t);
    // The template's player count goes into the maximum players input, the one input() reads it
    // back from.
    setText(QStringLiteral("maxPlayersInput"), QString::number(t.players));
    templateLoaded(t.templateName);
}

} // namespace felt
