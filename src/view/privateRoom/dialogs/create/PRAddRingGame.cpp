/*
 * Runs the ring game form from its opening query to the answer of its create. The query's reply
 * says whether rake may be taken and lets the inputs show. Pickers hold row numbers, and the label
 * builders walk the same lists that input() indexes, so row and value agree as long as both use
 * one order. add validates a snapshot of the form and sends it; a success closes the form, and a
 * failure for this room brings the inputs back.
 */
#include "view/privateRoom/dialogs/create/PRAddRingGame.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomGameCreationResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/VeskBrisel.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

namespace R = GameCreationRules;

namespace {
// Reads a list by a picker's row, which may be -1 or past the end. The caller picks the fallback,
// so each field can mark a missing choice with a value that suits it.
template <typename T>
T at(const QList<T>& list, int i, T fallback)
{
    return i >= 0 && i < list.size() ? list[i] : fallback;
}
} // namespace

PRAddRingGame::PRAddRingGame(QObject* parent)
    : GameFormScreen(parent)
{
}

PRAddRingGame::~PRAddRingGame() { dispose(); }

QString PRAddRingGame::getTag(int roomTypeID, int roomID)
{
    return QStringLiteral("PRAddRingGame %1 %2").arg(roomTypeID).arg(roomID);
}

ScreenConfigPtr PRAddRingGame::screenConfig(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName)
{
    // The base's setup is used unchanged here, so the shared helper can pass the room's four
    // values on to it.
    return roomFormConfig<PRAddRingGame>(
        QStringLiteral("PRAddRingGameView"), getTag(roomTypeID, roomID), ipPort, roomTypeID, roomID, roomName);
}

// Labels are composed once, when the form is first used.
QStringList PRAddRingGame::gameTypeLabels()
{
    // Rows must stay in the order of this list, without skipping any, since input() reads the
    // chosen row back from it.
    static const QStringList labels = [] {
        QStringList l;
        for (const auto& c : VeskBrisel::GAMETYPE_ADD_RINGGAME_PR_AC)
            l << c.label;
        return l;
    }();
    return labels;
}

QStringList PRAddRingGame::playersPerTableLabels()
{
    static const QStringList labels = [] {
        QStringList l;
        for (int n : R::PLAYERS_PER_TABLE)
            l << QString::number(n);
        return l;
    }();
    return labels;
}

QStringList PRAddRingGame::minBuyinLabels()
{
    // Loc is asked during the first call and the result kept, so a language changed later does not
    // reach these labels while the program runs.
    static const QStringList labels = [] {
        QStringList l;
        for (int n : R::MIN_BUY_IN_BBS)
            l << QString::number(n) + QLatin1Char(' ') + Loc(QStringLiteral("BBs"));
        return l;
    }();
    return labels;
}

QStringList PRAddRingGame::maxBuyinLabels()
{
    static const QStringList labels = [] {
        QStringList l;
        // An entry of 0 means no upper limit and gets its own text; a value such as 200 would show
        // as the number with its unit.
        for (int n : R::MAX_BUY_IN_BBS)
            l << (n == 0 ? Loc(QStringLiteral("NoMax")) : QString::number(n) + QStringLiteral("  ") + Loc(QStringLiteral("BBs")));
        return l;
    }();
    return labels;
}

QStringList PRAddRingGame::gameSpeedLabels()
{
    static const QStringList labels = [] {
        QStringList l;
        // Entries are seconds: 45 would show as 45 with the seconds text, 60 as 1 minute, and 90
        // as 90 / 60.0 = 1.5 minutes. Dividing by 60 as an integer would lose the half.
        for (int t : R::GAME_SPEED_SECONDS) {
            if (t < 60)
                l << QString::number(t) + QLatin1Char(' ') + Loc(QStringLiteral("secs"));
            else if (t == 60)
                l << QStringLiteral("1 ") + Loc(QStringLiteral("min"));
            else
                l << QString::number(t / 60.0) + QLatin1Char(' ') + Loc(QStringLiteral("mins"));
        }
        return l;
    }();
    return labels;
}

QStringList PRAddRingGame::rakeLabels()
{
    static const QStringList labels = [] {
        QStringList l;
        for (int r : R::RAKE_PERCENT)
            l << QString::number(r) + QLatin1Char('%');
        return l;
    }();
    return labels;
}

void PRAddRingGame::initialize()
{
    listenOnBuses();
    using LED = LobbyEventDispatcher;
    // The rake flag is updated before the inputs show, so they appear with the right setting. If a
    // create is already out, the flag still changes but the loading look stays.
    bindQueryReply<PrivateRooms_create_ringgame_query_Response>(
        LED::PRIVATE_ROOM_CREATE_RINGGAME_QUERY,
        [this](const PrivateRooms_create_ringgame_query_Response& r) { return r.roomID == m_roomID; },
        [this](const PrivateRooms_create_ringgame_query_Response& r) {
            m_isCanRake = r.isCanRake;
            emit isCanRakeChanged();
        });
    bindCreated<PrivateRooms_create_ringgame_success_Reponse>(
        LED::PRIVATE_ROOM_CREATE_RINGGAME_SUCCESS, QStringLiteral("RingGameWasAdded"));
    // A failure counts just while a create is out for this room. An empty message brings the
    // inputs back without a dialog.
    bindTyped<std::shared_ptr<PrivateRooms_create_ringgame_fails_Reponse>>(LED::PRIVATE_ROOM_CREATE_RINGGAME_FAIL,
        [this](const std::shared_ptr<PrivateRooms_create_ringgame_fails_Reponse>& r) {
            if (r && takeAnswer(r->roomID))
                refused(r->message);
        });
}

void PRAddRingGame::sendQuery(ServerConnection* c)
{
    // The base calls this from creationComplete after testing the connection, so c is not null
    // here.
    MessageDispatcher::privateRooms_create_ringgame_query(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

R::RingGameInput PRAddRingGame::input() const
{
    R::RingGameInput in;
    in.roomTypeID = m_roomTypeID;
    in.isCanRake = m_isCanRake;
    in.tableName = text(QStringLiteral("tableNameInput"));
    // Without a valid row the validator gets a game type of -1.
    in.gameTypeID = at(VeskBrisel::GAMETYPE_ADD_RINGGAME_PR_AC, m_gameTypeIndex, VeskBrisel::Choice { QString(), -1 }).gameTypeID;
    in.maxTablePlayers = at(R::PLAYERS_PER_TABLE, m_seatsIndex, 0);
    in.smallBlind = text(QStringLiteral("smallBlindInput"));
    in.bigBlind = text(QStringLiteral("bigBlindInput"));
    in.ante = text(QStringLiteral("anteInput"));
    // A fallback of 0 would read as a rake of zero percent, so a missing choice is -1.
    in.rake = at(R::RAKE_PERCENT, m_rakeIndex, -1);
    in.rakeCap = text(QStringLiteral("rakeCapInput"));
    in.minBuyinBBs = at(R::MIN_BUY_IN_BBS, m_minBuyinIndex, 0);
    // Here 0 already stands for no maximum, so a missing choice needs -1, unlike the minimum
    // above, where 0 marks it.
    in.maxBuyinBBs = at(R::MAX_BUY_IN_BBS, m_maxBuyinIndex, -1);
    in.playerTimeoutSeconds = at(R::GAME_SPEED_SECONDS, m_speedIndex, 0);
    in.currencyForBBJ = text(QStringLiteral("currencyForBBJInput"));
    in.hitAndRunMinutes = text(QStringLiteral("hitAndRunMinutesInput"));
    in.isAllInDisconnectionProtection = m_allInProtection;
    in.isShowHandsWhenEveryoneAllin = m_showHands;
    in.isGPS = m_gps;
    in.isRanked = m_ranked;
    in.prompts = prompts();
    return in;
}

void PRAddRingGame::add()
{
    // input() gives the buy-ins in BBs and the hit-and-run time in minutes, while the request has
    // minBuyin, maxBuyin and hitAndRunMS. Send the request's fields, not the input's, or the units
    // would be wrong.
    submit<R::RingGameRequest>([this] { return R::validateRingGame(input()); },
        [this](ServerConnection* c, const R::RingGameRequest& q) {
            MessageDispatcher::privateRooms_create_ringgame(c->nio, c->playerID, m_roomTypeID, m_roomID, q.tableName,
                q.gameTypeID, q.maxTablePlayers, q.smallBlind, q.bigBlind, q.ante, q.rake, q.rakeCap, q.minBuyin,
                q.maxBuyin, q.playerTimeoutSeconds, q.playerTimeoutSeconds2, q.isAllInDisconnectionProtection,
                q.currencyForBBJ, q.isRanked, q.hitAndRunMS, q.isShowHandsWhenEveryoneAllin, q.isGPS);
        });
}

void PRAddRingGame::showHelp(const QString& control)
{
    // Each pair holds the text key first and the title key second, the order help takes them in.
    static const QHash<QString, QPair<QString, QString>> helps = {
        { QStringLiteral("isAllInDisconnectionProtectionInput"),
            { QStringLiteral("DisconnectionProtectionDescription"), QStringLiteral("DisconnectionProtection") } },
        { QStringLiteral("isShowHandsWhenEveryoneAllinInput"),
            { QStringLiteral("ShowHandsWhenEveryoneAllinDesc"), QStringLiteral("ShowHandsWhenEveryoneAllin") } },
        { QStringLiteral("currencyForBBJInput"),
            { QStringLiteral("CurrencyForBBJDescription"), QStringLiteral("Chips/HandforBBJ") } },
        { QStringLiteral("isGPSInput"), { QStringLiteral("GPSDescription"), QStringLiteral("GPS") } },
        { QStringLiteral("isRankedCheckBox"), { QStringLiteral("RingGameRankedDescription"), QStringLiteral("Ranked") } },
        { QStringLiteral("hitAndRunMinutesInput"),
            { QStringLiteral("HitAndRunDescription"), QStringLiteral("HitAndRun(minutes)") } },
    };
    const auto it = helps.constFind(control);
    // A control without an entry shows nothing.
    if (it != helps.constEnd())
        help(it->first, it->second);
}

} // namespace felt
