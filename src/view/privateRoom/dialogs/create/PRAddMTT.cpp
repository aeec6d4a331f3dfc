#include "Loc.h"
#include "events/responses/PrivateRoomGameCreationResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/TemplateModels.h"
#include "privateRoom/TourneyForms.h"
#include "privateRoom/TourneyRules.h"
#include "util/Utils.h"
#include "view/VeskBrisel.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"

#include <algorithm>

namespace felt {

namespace {
QList<GameTypeChoice> choicesOf(const QList<VeskBrisel::Choice>& list)
{
    QList<GameTypeChoice> out;
    for (const auto& c : list)
        out.append({ c.label, c.gameTypeID });
    return out;
}
} // namespace

PRAddMTT::PRAddMTT(QObject* parent)
    : TourneyForm(false, parent)
{
}

QString PRAddMTT::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRAddMTT %1 %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRAddMTT::screenConfig(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("PRAddMTTView"), getTag(roomTypeID, roomID),
        getGroupName(roomTypeID), true, [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<PRAddMTT*>(ScreenManager::logicOf(screen)))
                logic->setup(ipPort, roomTypeID, roomID, roomName);
        });
}

QString PRAddMTT::title() const { return Loc(QStringLiteral("AddMTT")); }

const QList<GameTypeChoice>& PRAddMTT::gameTypes() const
{
    static const QList<GameTypeChoice> types = choicesOf(VeskBrisel::GAMETYPE_ADD_MTT_PR_AC);
    return types;
}

void PRAddMTT::initialize()
{
    TourneyForm::initialize();
    using LED = LobbyEventDispatcher;
    bindTyped<std::shared_ptr<PrivateRooms_create_MTT_query_Response>>(LED::PRIVATE_ROOM_CREATE_MTT_QUERY,
        [this](const std::shared_ptr<PrivateRooms_create_MTT_query_Response>& r) {
            if (r)
                afterQuery(r->roomID, r->isCanRake, r->isGSShuttingDown);
        });
    bindTyped<std::shared_ptr<PrivateRooms_create_MTT_success_Response>>(LED::PRIVATE_ROOM_CREATE_MTT_SUCCESS,
        [this](const std::shared_ptr<PrivateRooms_create_MTT_success_Response>& r) {
            if (r)
                onCreateSuccess(r->roomID, QStringLiteral("MttWasAdded"));
        });
    bindTyped<std::shared_ptr<PrivateRooms_create_mtt_fails_Reponse>>(LED::PRIVATE_ROOM_CREATE_MTT_FAIL,
        [this](const std::shared_ptr<PrivateRooms_create_mtt_fails_Reponse>& r) {
            if (r)
                onCreateFail(r->roomID, r->message);
        });
    bindTyped<std::shared_ptr<PrivateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdowns_Response>>(
        LED::PRIVATE_ROOM_CREATE_MTT_FAIL_SHUTDOWN_CONFLICT,
        [this](const std::shared_ptr<PrivateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdowns_Response>& r) {
            if (!r || r->roomID != m_roomID || !m_createPending)
                return;
            m_createPending = false;
            setCurrentStateVesk(QStringLiteral("mainState"));
            if (PopupManager* pm = PopupManager::instance())
                pm->pop(QStringLiteral("ScheduledShutdownDialogView"));
        });
    bindTyped<std::shared_ptr<PrivateRooms_create_template_MTT_success_Response>>(
        LED::PRIVATE_ROOM_CREATE_TEMPLATE_MTT_SUCCESS,
        [this](const std::shared_ptr<PrivateRooms_create_template_MTT_success_Response>& r) {
            if (r)
                onTemplateSaved(r->roomID);
        });
    bindTyped<std::shared_ptr<TemplateModel_MTT>>(LED::PRIVATE_ROOM_TEMPLATE_GET_MTT,
        [this](const std::shared_ptr<TemplateModel_MTT>& t) {
            if (t && acceptsTemplate(t->tournamentID, t->roomTypeID))
                applyTemplate(*t);
        });
}

void PRAddMTT::loadCreateQuery()
{
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::loggedInConnection()) {
        m_queryPending = true;
        MessageDispatcher::privateRooms_create_mtt_query(c->nio, c->playerID, m_roomTypeID, m_roomID);
    }
}

MttFormInput PRAddMTT::input() const
{
    MttFormInput in;
    fillCommon(in);
    in.minPlayers = text(QStringLiteral("minPlayersInput"));
    in.isMaxPlayers = flag(QStringLiteral("isMaxPlayersInput"));
    in.maxPlayers = text(QStringLiteral("maxPlayersInput"));
    in.knockoutAmount = text(QStringLiteral("knockoutAmountInput"));
    in.isGuaranteedPrizePool = flag(QStringLiteral("isGuaranteedPrizePoolInput"));
    in.guaranteedPrizePool = text(QStringLiteral("guaranteedPrizePoolInput"));
    in.isBreaks = flag(QStringLiteral("isBreaksInput"));
    in.breakEveryXMinutes = text(QStringLiteral("breakEveryXMinutesInput"));
    in.breakForSeconds = text(QStringLiteral("breakForSecondsInput"));
    in.isTimeBank = flag(QStringLiteral("isTimeBankInput"));
    in.timeBankTimeSeconds = text(QStringLiteral("timeBankTimeSecondsInput"));
    const int h = index(QStringLiteral("startHourInput"));
    const int m = index(QStringLiteral("startMinInput"));
    // A picker without a selection counts 0.
    in.startHours = h >= 0 && h <= 24 ? h * 3600000.0 : 0;
    in.startMinutes = START_TOURNAMENT_MIN_AC().value(m, 0) * 60000.0;
    in.isReentry = flag(QStringLiteral("isReentryInput"));
    in.numberofEntries = text(QStringLiteral("numberofEntriesInput"));
    in.entrytoLevel = text(QStringLiteral("entrytoLevelInput"));
    return in;
}

bool PRAddMTT::runChecks(bool send, bool isTemplate, const QString& templateName)
{
    return submit<MttRequest>(validateMtt(input()), send, isTemplate, templateName);
}

void PRAddMTT::applyTemplate(const TemplateModel_MTT& t)
{
    const auto n = [](double v) { return Utils::numberText(v); };
    selectGameType(t.gameTypeID);
    setText(QStringLiteral("minPlayersInput"), QString::number(t.minPlayers));
    setFlag(QStringLiteral("isMaxPlayersInput"), t.isMaxPlayers);
    setText(QStringLiteral("maxPlayersInput"), QString::number(t.maxPlayers));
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
    setFlag(QStringLiteral("isGuaranteedPrizePoolInput"), t.isGuaranteedPrizePool);
    setText(QStringLiteral("guaranteedPrizePoolInput"), n(t.guaranteedPrizePool));
    setFlag(QStringLiteral("isTimeBankInput"), t.isTimeBank);
    setText(QStringLiteral("timeBankTimeSecondsInput"), n(t.timeBankTimeMS / 1000));
    setFlag(QStringLiteral("isBreaksInput"), t.isBreaks);
    setText(QStringLiteral("breakEveryXMinutesInput"), QString::number(t.breakEveryXMinutes));
    setText(QStringLiteral("breakForSecondsInput"), QString::number(t.breakForSeconds));
    setFlag(QStringLiteral("isReentryInput"), t.isReentry);
    setText(QStringLiteral("numberofEntriesInput"), t.isReentry ? QString::number(t.reentryNumAllowed) : QStringLiteral("0"));
    setText(QStringLiteral("entrytoLevelInput"), t.isReentry ? QString::number(t.reentryToLevel) : QStringLiteral("0"));
    setFlag(QStringLiteral("isGPSInput"), t.isGPS);
    // Written by the form, so the bounty/re-entry rule of the host's edits does not run.
    setText(QStringLiteral("knockoutAmountInput"), n(t.knockoutAmount));
    templateLoaded(t.templateName);
}

} // namespace felt
