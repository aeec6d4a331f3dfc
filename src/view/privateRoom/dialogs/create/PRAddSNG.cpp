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
    return std::make_shared<ScreenConfig>(QStringLiteral("PRAddSNGView"), getTag(roomTypeID, roomID),
        getGroupName(roomTypeID), true, [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<PRAddSNG*>(ScreenManager::logicOf(screen)))
                logic->setup(ipPort, roomTypeID, roomID, roomName);
        });
}

QString PRAddSNG::title() const { return Loc(QStringLiteral("AddSNG")); }

const QList<GameTypeChoice>& PRAddSNG::gameTypes() const
{
    static const QList<GameTypeChoice> types = [] {
        QList<GameTypeChoice> out;
        for (const auto& c : VeskBrisel::GAMETYPE_ADD_SNG_PR_AC)
            out.append({ c.label, c.gameTypeID });
        return out;
    }();
    return types;
}

void PRAddSNG::initialize()
{
    TourneyForm::initialize();
    using LED = LobbyEventDispatcher;
    bindTyped<std::shared_ptr<PrivateRooms_create_SNG_query_Response>>(LED::PRIVATE_ROOM_CREATE_SNG_QUERY,
        [this](const std::shared_ptr<PrivateRooms_create_SNG_query_Response>& r) {
            if (r)
                afterQuery(r->roomID, r->isCanRake, r->isGSShuttingDown);
        });
    bindTyped<std::shared_ptr<PrivateRooms_create_SNG_success_Response>>(LED::PRIVATE_ROOM_CREATE_SNG_SUCCESS,
        [this](const std::shared_ptr<PrivateRooms_create_SNG_success_Response>& r) {
            if (r)
                onCreateSuccess(r->roomID, QStringLiteral("SNGWasAdded"));
        });
    bindTyped<std::shared_ptr<PrivateRooms_create_sng_fails_Reponse>>(LED::PRIVATE_ROOM_CREATE_SNG_FAIL,
        [this](const std::shared_ptr<PrivateRooms_create_sng_fails_Reponse>& r) {
            if (r)
                onCreateFail(r->roomID, r->message);
        });
    bindTyped<std::shared_ptr<PrivateRooms_create_template_SNG_success_Response>>(
        LED::PRIVATE_ROOM_CREATE_TEMPLATE_SNG_SUCCESS,
        [this](const std::shared_ptr<PrivateRooms_create_template_SNG_success_Response>& r) {
            if (r)
                onTemplateSaved(r->roomID);
        });
    bindTyped<std::shared_ptr<TemplateModel_SNG>>(LED::PRIVATE_ROOM_TEMPLATE_GET_SNG,
        [this](const std::shared_ptr<TemplateModel_SNG>& t) {
            if (t && acceptsTemplate(t->tournamentID, t->roomTypeID))
                applyTemplate(*t);
        });
}

void PRAddSNG::loadCreateQuery()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection()) {
        m_queryPending = true;
        MessageDispatcher::privateRooms_create_sng_query(c->nio, c->playerID, m_roomTypeID, m_roomID);
    }
}

SngFormInput PRAddSNG::input() const
{
    SngFormInput in;
    fillCommon(in);
    in.players = text(QStringLiteral("maxPlayersInput"));
    in.numToCreate = 1 + std::clamp(index(QStringLiteral("numToCreate_PickerList")), 0, 9);
    return in;
}

bool PRAddSNG::runChecks(bool send, bool isTemplate, const QString& templateName)
{
    return submit<SngRequest>(validateSng(input()), send, isTemplate, templateName);
}

void PRAddSNG::applyTemplate(const TemplateModel_SNG& t)
{
    const auto n = [](double v) { return Utils::numberText(v); };
    selectGameType(t.gameTypeID);
    setText(QStringLiteral("maxPlayersInput"), QString::number(t.players));
    selectSeats(t.playersPerTable);
    setText(QStringLiteral("buyInInput"), n(t.buyIn));
    setText(QStringLiteral("feeInput"), n(t.fee));
    setText(QStringLiteral("startingChipsInput"), n(t.startingChips));
    selectSpeed(t.playerTimeoutSeconds);
    setFlag(QStringLiteral("isAllInDisconnectionProtectionInput"), t.isAllInDisconnectionProtection);
    setText(QStringLiteral("t_nameInput"), t.t_name);
    setText(QStringLiteral("t_descInput"), t.t_desc);
    setText(QStringLiteral("payoutListInput"), payoutText(percentagesOf(t.payoutList)));
    m_blinds.loadTemplate(levelsOf(t.blindLevels));
    setFlag(QStringLiteral("isRankedCheckbox"), t.isRanked);
    setText(QStringLiteral("knockoutPointsInput"), QString::number(t.knockoutPoints));
    setText(QStringLiteral("rankingTextInput"), TourneyRules::rankingText(pointsOf(t.pointsPerPlacement)));
    setText(QStringLiteral("leaguePotInput"), n(t.leaguePot));
    setFlag(QStringLiteral("isShowHandsWhenEveryoneAllinInput"), t.isShowHandsWhenEveryoneAllin);
    setFlag(QStringLiteral("isGPSInput"), t.isGPS);
    templateLoaded(t.templateName);
}

} // namespace felt
