/*
 * Offers the requests for setting up and taking down games in a private room, and for managing
 * tournament templates. Requests made of a few ids are written inline and go through the integer
 * helpers, while the creation requests, with their lists, texts and cash amounts, are only
 * declared here and have their bodies in the .cpp. Creation can be called with every value spelled
 * out or with a request struct, which is unpacked into the long form. All methods are static and
 * keep nothing, so calls share no state in this struct.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"
#include "privateRoom/BlindLevelHelperModel.h"
#include "privateRoom/PointsPerPlacementModel.h"
#include "privateRoom/PrizeTypePerPoolModel.h"

#include <QList>

namespace felt {

// Declared without a definition, which is enough for the const references taken below. Code that
// builds one of these requests or reads its members needs the full type as well.
struct MttRequest;
struct SngRequest;

// Adding games to a private room or league: the form queries, the long creation
// requests, closing and shutting down room games, and the tournament templates.
// Cash amounts go in as typed (units) and are scaled to hundredths here; chips,
// percentages, seconds and milliseconds travel as given.
struct MessageDispatcher_RoomGames : MessageDispatcherBase {
    static void privateRooms_create_ringgame_query(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        // The room type and room id go together, in that order, to name the room. The three form
        // queries send the same three integers, so the move id is all that tells them apart.
        playerIDIntHelperTwo(nio, Move::c_privateRooms_create_ringgame_query, playerID, roomTypeID, roomID);
    }
    static void privateRooms_create_sng_query(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRooms_create_sng_query, playerID, roomTypeID, roomID);
    }
    static void privateRooms_create_mtt_query(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID)
    {
        playerIDIntHelperTwo(nio, Move::c_privateRooms_create_mtt_query, playerID, roomTypeID, roomID);
    }
    static void privateRooms_closeRingGameTable(
        Nio* nio, qint32 playerID, qint32 gameTypeID, qint32 roomTypeID, qint32 roomID, qint32 tableID)
    {
        // The game type goes ahead of the room pair here. For player 7, game type 1, room type 2,
        // room 31 and table 4 the helper gets 7, 1, 2, 31, 4; putting the room pair first would
        // read as a different game type and room.
        playerIDIntHelperFour(
            nio, Move::c_privateRooms_closeRingGameTable, playerID, gameTypeID, roomTypeID, roomID, tableID);
    }
    static void privateRoom_shutdown_ringGame(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 tableID)
    {
        // Shutting down sends no game type, unlike closing a table. The last integer names the
        // game within the room: a table id for a ring game, a tournament id for the sit-and-go and
        // tournament versions, whose calls otherwise have the same shape.
        playerIDIntHelperThree(
            nio, Move::c_privateRoom_shutdown_ringGame, playerID, roomTypeID, roomID, tableID);
    }
    static void privateRoom_shutdown_SNG(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 tournamentID)
    {
        playerIDIntHelperThree(
            nio, Move::c_privateRoom_shutdown_SNG, playerID, roomTypeID, roomID, tournamentID);
    }
    static void privateRoom_shutdown_MTT(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 tournamentID)
    {
        playerIDIntHelperThree(
            nio, Move::c_privateRoom_shutdown_MTT, playerID, roomTypeID, roomID, tournamentID);
    }

    // hitAndRunMS: milliseconds. Money: the blinds and ante, rake cap, buy-ins and the jackpot feed.
    static void privateRooms_create_ringgame(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        const QString& tableName, qint32 gameTypeID, qint32 maxTablePlayers, double smallBlind,
        double bigBlind, double ante, double rakePercentage, double rakeCap, double minBuyin, double maxBuyin,
        qint32 playerTimeoutSeconds, qint32 playerTimeoutSeconds2, bool isAllInDisconnectionProtection,
        double currencyForBBJ, bool isRanked, double hitAndRunMS, bool isShowHandsWhenEveryoneAllin,
        bool isGPS);

    // Money: buyIn, fee and leaguePot.
    static void privateRooms_create_SNG(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        qint32 gameTypeID, qint32 players, qint32 playersPerTable, double buyIn, double fee,
        double startingChips, qint32 playerTimeoutSeconds, qint32 playerTimeoutSeconds2,
        bool isAllInDisconnectionProtection, const QString& t_name, const QString& t_desc,
        const QList<PrizeTypePerPoolModel>& payoutList, const QList<BlindLevelHelperModel>& blindLevels,
        bool isRanked, qint32 knockoutPoints, const QList<PointsPerPlacementModel>& pointsPerPlacement,
        double leaguePot, bool isShowHandsWhenEveryoneAllin, qint32 numToCreate, bool isGPS);

    // The sit-and-go request with the template's name where the number to create stands.
    static void privateRooms_create_template_SNG(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        qint32 gameTypeID, qint32 players, qint32 playersPerTable, double buyIn, double fee,
        double startingChips, qint32 playerTimeoutSeconds, qint32 playerTimeoutSeconds2,
        bool isAllInDisconnectionProtection, const QString& t_name, const QString& t_desc,
        const QList<PrizeTypePerPoolModel>& payoutList, const QList<BlindLevelHelperModel>& blindLevels,
        bool isRanked, qint32 knockoutPoints, const QList<PointsPerPlacementModel>& pointsPerPlacement,
        double leaguePot, bool isShowHandsWhenEveryoneAllin, const QString& templateName, bool isGPS);

    // startTime and timeBankTimeMS: milliseconds. Money: buyIn, fee, the guaranteed pool,
    // leaguePot and knockoutAmount. Re-entry off: -1 in both re-entry fields.
    static void privateRooms_create_MTT(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        qint32 gameTypeID, qint32 minPlayers, bool isMaxPlayers, qint32 maxPlayers, qint32 playersPerTable,
        double buyIn, double fee, double startingChips, qint32 playerTimeoutSeconds,
        qint32 playerTimeoutSeconds2, bool isAllInDisconnectionProtection, const QString& t_name,
        const QString& t_desc, const QList<PrizeTypePerPoolModel>& payoutList,
        const QList<BlindLevelHelperModel>& blindLevels, bool isGuaranteedPrizePool,
        double guaranteedPrizePool, double startTime, bool isTimeBank, double timeBankTimeMS, bool isBreaks,
        qint32 breakEveryXMinutes, qint32 breakForSeconds, bool isRanked, qint32 knockoutPoints,
        const QList<PointsPerPlacementModel>& pointsPerPlacement, double leaguePot,
        bool isShowHandsWhenEveryoneAllin, qint32 numToCreate, bool isReentry, qint32 reentryNumAllowed,
        qint32 reentryToLevel, bool isGPS, double knockoutAmount);

    // The tournament request with the template's name where the number to create stands.
    static void privateRooms_create_template_MTT(Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 roomID,
        qint32 gameTypeID, qint32 minPlayers, bool isMaxPlayers, qint32 maxPlayers, qint32 playersPerTable,
        double buyIn, double fee, double startingChips, qint32 playerTimeoutSeconds,
        qint32 playerTimeoutSeconds2, bool isAllInDisconnectionProtection, const QString& t_name,
        const QString& t_desc, const QList<PrizeTypePerPoolModel>& payoutList,
        const QList<BlindLevelHelperModel>& blindLevels, bool isGuaranteedPrizePool,
        double guaranteedPrizePool, double startTime, bool isTimeBank, double timeBankTimeMS, bool isBreaks,
        qint32 breakEveryXMinutes, qint32 breakForSeconds, bool isRanked, qint32 knockoutPoints,
        const QList<PointsPerPlacementModel>& pointsPerPlacement, double leaguePot,
        bool isShowHandsWhenEveryoneAllin, const QString& templateName, bool isReentry,
        qint32 reentryNumAllowed, qint32 reentryToLevel, bool isGPS, double knockoutAmount);

    // A checked form's request: one game, or the template of that name.
    static void privateRooms_create(Nio* nio, qint32 playerID, const MttRequest& r);
    // Sends the form's own numToCreate, while the tournament overload asks for exactly one game.
    static void privateRooms_create(Nio* nio, qint32 playerID, const SngRequest& r);
    // templateName is separate from r.t_name, and both are sent: the first in the slot a create
    // request uses for its count, the second as the game's name.
    static void privateRooms_create_template(
        Nio* nio, qint32 playerID, const MttRequest& r, const QString& templateName);
    // Leaves r.numToCreate unused, because the template's name goes out in its place. The
    // remaining fields are the ones the matching create overload sends, so the same filled-in form
    // serves both calls.
    static void privateRooms_create_template(
        Nio* nio, qint32 playerID, const SngRequest& r, const QString& templateName);

    // ---- templates, listed, loaded and deleted by room type ----
    static void privateroom_template_getAll(Nio* nio, qint32 playerID, qint32 roomTypeID, bool isSNG)
    {
        // The helper takes integers, so the flag is converted first instead of travelling as a
        // bool, as flags do in the requests built with send. One call lists either sit-and-go or
        // tournament templates, never both.
        playerIDIntHelperTwo(
            nio, Move::c_privateroom_template_getAll, playerID, roomTypeID, booleanToInt(isSNG));
    }
    static void privateRooms_template_get(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 tournamentID, bool isSNG)
    {
        // The flag goes last, after the id of the template to load, and has to match the kind of
        // template that id was listed under.
        playerIDIntHelperThree(
            nio, Move::c_privateRooms_template_get, playerID, roomTypeID, tournamentID, booleanToInt(isSNG));
    }
    static void privateRooms_template_delete(
        Nio* nio, qint32 playerID, qint32 roomTypeID, qint32 tournamentID)
    {
        // Takes no isSNG flag, unlike listing and loading, so the room type and the id are all
        // that pick the template to delete.
        playerIDIntHelperTwo(nio, Move::c_privateRooms_template_delete, playerID, roomTypeID, tournamentID);
    }
};

} // namespace felt
