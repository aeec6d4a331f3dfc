/*
 * Keeps the player list of a sit and go tournament's dialog up to date. creationComplete requests
 * the list, the reply replaces the rows, and pushed events then change chips, placements and
 * enrolments. Rows sit in an ordered list for display and in a dictionary by entry ID for lookup;
 * both hold the same row objects and must change together. Until a full list has arrived, the
 * pushes that change single rows are ignored. After a change playersChanged is emitted, and
 * playersVariant gives the rows in the form the view reads.
 */
#include "view/lobby/sng/SNGLongPressDialog.h"

#include "events/responses/PushT_BustOutSetPlacementResponse.h"
#include "events/responses/PushT_EnrolledUnenrolledMoreThanOneResponse.h"
#include "events/responses/PushT_EnrolledUnenrolledResponse.h"
#include "events/responses/PushT_Lobby_ChipsResponse.h"
#include "events/responses/PushT_Lobby_PlayersResponse.h"
#include "events/responses/T_Lobby_ViewSitnGoGridBuddyResponse.h"
#include "models/BuddyPlayerPlacementModel.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/dialog/LobbyPopups.h"
#include "view/helpers/network/NetworkHelper.h"

#include <QVariantMap>

namespace felt {

SNGLongPressDialog::SNGLongPressDialog(QObject* parent)
    : TourneyDialogBase(parent)
{
}

void SNGLongPressDialog::setup(int tournamentTypeID, int tournamentID, int roomTypeID, int roomID, int gameTypeID,
    int tournamentState, const QString& tournamentName, const QString& IP_Port, const QString& entranceTypesString,
    bool isHost)
{
    TourneyDialogBase::setup(tournamentTypeID, tournamentID, roomTypeID, roomID, gameTypeID, tournamentState,
        tournamentName, IP_Port, entranceTypesString, isHost);
    bindTyped<std::shared_ptr<T_Lobby_ViewSitnGoGridBuddyResponse>>(LobbyEventDispatcher::T_LOBBY_VIEW_SITNGO_GRIDBUDDY,
        [this](const std::shared_ptr<T_Lobby_ViewSitnGoGridBuddyResponse>& r) {
            // A null reply leaves both the rows and the dialog's state as they were.
            if (!r)
                return;
            replace(r->players);
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
    bindTyped<std::shared_ptr<PushT_Lobby_PlayersResponse>>(LobbyEventDispatcher::PUSHT_PLAYERS,
        [this](const std::shared_ptr<PushT_Lobby_PlayersResponse>& r) {
            // A pushed full list replaces the rows without changing the dialog's state, and it
            // also opens the way for the row updates below.
            if (r)
                replace(r->players);
        });
    bindTyped<std::shared_ptr<PushT_Lobby_ChipsResponse>>(LobbyEventDispatcher::PUSHT_CHIPS,
        [this](const std::shared_ptr<PushT_Lobby_ChipsResponse>& r) {
            if (!r || !m_hasList)
                return;
            // Two lists of one length; a shorter one ends the walk.
            const qsizetype n = std::min(r->entryIDsArray.size(), r->chipsArray.size());
            // An unknown entry ID gives a null row and is skipped. With three IDs and two chip
            // counts, only the first two IDs are handled. Writing through the dictionary's pointer
            // also changes the row in the ordered list.
            for (qsizetype i = 0; i < n; ++i)
                if (const Row row = m_playerListDictionary.value(r->entryIDsArray[i]))
                    row->chips = r->chipsArray[i];
            emit playersChanged();
        });
    bindTyped<std::shared_ptr<PushT_BustOutSetPlacementResponse>>(LobbyEventDispatcher::PUSHT_BUSTOUT_SET_PLACEMENT,
        [this](const std::shared_ptr<PushT_BustOutSetPlacementResponse>& r) {
            if (!r || !m_hasList)
                return;
            const qsizetype n = std::min(r->entryIDsArray.size(), r->placementsArray.size());
            for (qsizetype i = 0; i < n; ++i)
                if (const Row row = m_playerListDictionary.value(r->entryIDsArray[i])) {
                    // A player who is out keeps the row and its place in the list; only
                    // unenrolling removes it.
                    row->placement = r->placementsArray[i];
                    row->isInTournamentStill = false;
                }
            emit playersChanged();
        });
    bindTyped<std::shared_ptr<PushT_EnrolledUnenrolledResponse>>(LobbyEventDispatcher::PUSHT_ENROLLED_UNENROLLED,
        [this](const std::shared_ptr<PushT_EnrolledUnenrolledResponse>& r) {
            if (!r || !m_hasList)
                return;
            // This push carries one player's fields and not a finished row, so a row is built
            // before enrol places it.
            if (r->isEnrolled)
                enrol(std::make_shared<BuddyPlayerPlacementModel>(0, r->entryID, r->playerID, r->nickname, r->avatar,
                    0, 0, true));
            else
                unenrol(r->entryID);
            emit playersChanged();
        });
    bindTyped<std::shared_ptr<PushT_EnrolledUnenrolledMoreThanOneResponse>>(
        LobbyEventDispatcher::PUSHT_ENROLLED_UNENROLLEDMORETHANONE,
        [this](const std::shared_ptr<PushT_EnrolledUnenrolledMoreThanOneResponse>& r) {
            if (!r || !m_hasList)
                return;
            for (const auto& p : r->playersArray) {
                if (!p)
                    continue;
                // Here the message's own object becomes the row, shared and not copied.
                if (p->isEnrolled)
                    enrol(p);
                else
                    unenrol(p->entryID);
            }
            // Emitted once after the loop, so a batch of ten players makes the view read the list
            // once and not ten times.
            emit playersChanged();
        });
    bindTyped<qint32>(LobbyEventDispatcher::UPDATE_LOBBY_SIT_N_GO_REMOVAL, [this](qint32 id) {
        // The removal of another tournament is ignored; for this one the dialog goes back to its
        // loading state.
        if (id == m_tournamentID)
            setCurrentStateVesk(QStringLiteral("loading"));
    });
    listen(LobbyEventDispatcher::UPDATE_LOBBY_SIT_N_GO_REMOVAL);
    setRegisterUnregisterSitnGoState(m_gameTypeID, m_tournamentID);
}

void SNGLongPressDialog::creationComplete()
{
    // Set before the request, so that it cannot overwrite the loaded state brought by the reply.
    // Without a connection nothing is sent and the dialog stays in this state.
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::t_lobby_viewSitnGoGridBuddy(c->nio, c->playerID, m_tournamentID);
}

void SNGLongPressDialog::replace(const QList<Row>& rows)
{
    m_players.clear();
    m_playerListDictionary.clear();
    // Going through enrol settles repeated entry IDs: the later row takes the place of the earlier
    // one.
    for (const Row& r : rows)
        if (r)
            enrol(r);
    // Set for an empty list too, so that players who enrol later are accepted.
    m_hasList = true;
    emit playersChanged();
}

// Adds a row or replaces the one with the same entry ID. With IDs 1 and 2 listed, a new row for 1
// takes index 0 and the count stays 2, while a row for 3 goes to the end. The row must not be
// null.
void SNGLongPressDialog::enrol(const Row& row)
{
    if (const Row old = m_playerListDictionary.value(row->entryID)) {
        // Compares pointers and not contents, so it finds the very object the dictionary holds.
        const qsizetype at = m_players.indexOf(old);
        if (at >= 0) {
            m_players[at] = row;
            m_playerListDictionary.insert(row->entryID, row);
            return;
        }
    }
    m_players.append(row);
    m_playerListDictionary.insert(row->entryID, row);
}

void SNGLongPressDialog::unenrol(qint32 entryID)
{
    // Takes the row out of the dictionary and keeps its pointer, which is needed to find it in the
    // list; an unknown ID gives null and changes nothing.
    const Row row = m_playerListDictionary.take(entryID);
    if (row)
        m_players.removeOne(row);
}

QVariantList SNGLongPressDialog::playersVariant() const
{
    QVariantList out;
    out.reserve(m_players.size());
    for (qsizetype i = 0; i < m_players.size(); ++i) {
        // Needs no null test, because replace and the batch handler skip null rows before enrol.
        const auto& p = *m_players[i];
        // The colour is padded to six hex digits: 0x00FF00 becomes #00ff00, where unpadded it
        // would lose its leading zeros.
        out.append(QVariantMap { { QStringLiteral("nickname"), p.nickname() },
            { QStringLiteral("nicknameColor"), QStringLiteral("#%1").arg(p.nicknameColor(), 6, 16, QLatin1Char('0')) },
            { QStringLiteral("bold"), p.isBold() },
            { QStringLiteral("chipsLabel"), p.chipsLabel() }, { QStringLiteral("placementString"), p.placementString() },
            // Backgrounds alternate by the row's place in the list.
            { QStringLiteral("background"), i % 2 ? QStringLiteral("#222222") : QStringLiteral("#333333") } });
    }
    return out;
}

// Supplies this dialog's room and tournament IDs; the shutdown itself is left to LobbyPopups.
void SNGLongPressDialog::sendShutdown(ServerConnection* c)
{
    LobbyPopups::privateRoom_shutdown_SNG(c, m_roomTypeID, m_roomID, m_tournamentID);
}

} // namespace felt
