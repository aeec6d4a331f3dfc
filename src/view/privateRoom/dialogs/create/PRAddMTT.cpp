/*
 * Adds to TourneyForm what is particular to the MTT form: its game types, its reply events, the
 * reading of its inputs into MttFormInput and the way back from a stored template. runChecks takes
 * a fresh input(), validates it and hands the result to the base's submit. Inputs are addressed by
 * name, so a name used in input() must match the one applyTemplate writes.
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
#include "view/helpers/PopupManager.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/dialogs/create/TourneyForm.h"

#include <algorithm>

namespace felt {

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
    return roomFormConfig<PRAddMTT>(QStringLiteral("PRAddMTTView"), getTag(roomTypeID, roomID), ipPort, roomTypeID, roomID, roomName);
}

QString PRAddMTT::title() const { return Loc(QStringLiteral("AddMTT")); }

const QList<GameTypeChoice>& PRAddMTT::gameTypes() const
{
    // The list is returned by reference, so it has to outlive the call. As a static it is built at
    // the first call and then shared by all forms of this class.
    static const QList<GameTypeChoice> types = choicesOf(VeskBrisel::GAMETYPE_ADD_MTT_PR_AC);
    return types;
}

void PRAddMTT::initialize()
{
    TourneyForm::initialize();
    using LED = LobbyEventDispatcher;
    bindReplies<PrivateRooms_create_MTT_query_Response, PrivateRooms_create_MTT_success_Response,
        PrivateRooms_create_mtt_fails_Reponse, PrivateRooms_create_template_MTT_success_Response, TemplateModel_MTT>(
        { LED::PRIVATE_ROOM_CREATE_MTT_QUERY, LED::PRIVATE_ROOM_CREATE_MTT_SUCCESS, LED::PRIVATE_ROOM_CREATE_MTT_FAIL,
            LED::PRIVATE_ROOM_CREATE_TEMPLATE_MTT_SUCCESS, LED::PRIVATE_ROOM_TEMPLATE_GET_MTT,
            QStringLiteral("MttWasAdded") },
        [this](const TemplateModel_MTT& t) { applyTemplate(t); });
    // This failure has its own event and response type besides the five that bindReplies ties up,
    // so the handler checks the room and the pending create itself.
    bindTyped<std::shared_ptr<PrivateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdowns_Response>>(
        LED::PRIVATE_ROOM_CREATE_MTT_FAIL_SHUTDOWN_CONFLICT,
        [this](const std::shared_ptr<PrivateRooms_create_MTT_fail_startTimeConflictsWithScheduledShutdowns_Response>& r) {
            // Without the pending test, a reply that comes when nothing is awaited would still
            // reset the state and pop the dialog.
            if (!r || r->roomID != m_roomID || !m_createPending)
                return;
            // Lowering the flag also makes a repeated conflict reply drop out at the check above.
            m_createPending = false;
            setCurrentStateVesk(QStringLiteral("mainState"));
            // With no popup manager the form still goes back to its inputs, just without the
            // dialog.
            if (PopupManager* pm = PopupManager::instance())
                pm->pop(QStringLiteral("ScheduledShutdownDialogView"));
        });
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
    // Both pickers give row numbers. The hour row is the hour itself and becomes milliseconds: 13
    // gives 13 * 3600000 = 46800000. Rows 0 to 24 are taken, and anything else counts 0.
    const int h = index(QStringLiteral("startHourInput"));
    const int m = index(QStringLiteral("startMinInput"));
    // A picker without a selection counts 0.
    in.startHours = h >= 0 && h <= 24 ? h * 3600000.0 : 0;
    // The minute row is not the minute but a position in the list; an entry of 30 there gives 30 *
    // 60000 = 1800000 ms. A row outside the list falls back to 0.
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
    // QString::number on a double keeps six significant digits by default, so 1500000 would read
    // 1.5e+06. Amounts go through Utils::numberText instead.
    const auto n = [](double v) { return Utils::numberText(v); };
    applySharedTemplate(t);
    setText(QStringLiteral("minPlayersInput"), QString::number(t.minPlayers));
    setFlag(QStringLiteral("isMaxPlayersInput"), t.isMaxPlayers);
    setText(QStringLiteral("maxPlayersInput"), QString::number(t.maxPlayers));
    setFlag(QStringLiteral("isGuaranteedPrizePoolInput"), t.isGuaranteedPrizePool);
    setText(QStringLiteral("guaranteedPrizePoolInput"), n(t.guaranteedPrizePool));
    setFlag(QStringLiteral("isTimeBankInput"), t.isTimeBank);
    // The template holds milliseconds and the input seconds: 30000 is written as 30.
    setText(QStringLiteral("timeBankTimeSecondsInput"), n(t.timeBankTimeMS / 1000));
    setFlag(QStringLiteral("isBreaksInput"), t.isBreaks);
    setText(QStringLiteral("breakEveryXMinutesInput"), QString::number(t.breakEveryXMinutes));
    setText(QStringLiteral("breakForSecondsInput"), QString::number(t.breakForSeconds));
    setFlag(QStringLiteral("isReentryInput"), t.isReentry);
    // With re-entry off, both re-entry fields show 0, whatever numbers the template carries.
    setText(QStringLiteral("numberofEntriesInput"), t.isReentry ? QString::number(t.reentryNumAllowed) : QStringLiteral("0"));
    setText(QStringLiteral("entrytoLevelInput"), t.isReentry ? QString::number(t.reentryToLevel) : QStringLiteral("0"));
    // Written by the form, so the bounty/re-entry rule of the host's edits does not run.
    setText(QStringLiteral("knockoutAmountInput"), n(t.knockoutAmount));
    // Called last, when the fields above already hold the template's values.
    templateLoaded(t.templateName);
}

} // namespace felt
