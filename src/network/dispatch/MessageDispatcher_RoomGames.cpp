/*
 * Sends the long requests that create ring games, sit-and-gos and tournaments in a room, or save
 * the latter two as templates. Control passes through up to three layers: a request struct is
 * unpacked into a long argument list, the long-list method picks the Move id, and a file-local
 * function template fixes the order of the values and wraps the cash amounts. Creating and
 * templating share that last layer, so a field added there changes both requests at once. Ring
 * games skip it and call send directly. No value is checked on the way, so callers must settle
 * ranges and consistency first.
 */
#include "network/dispatch/MessageDispatcher_RoomGames.h"

#include "privateRoom/TourneyForms.h"

namespace felt {

namespace {

// The sit-and-go layout; `slot` is the number to create, or a template's name.
template <class Slot>
void sitAndGo(Nio* nio, qint32 id, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
    qint32 players, qint32 playersPerTable, double buyIn, double fee, double startingChips, qint32 timeout,
    qint32 timeout2, bool isAllInProtection, const QString& name, const QString& desc,
    const QList<PrizeTypePerPoolModel>& payouts, const QList<BlindLevelHelperModel>& blinds, bool isRanked,
    qint32 knockoutPoints, const QList<PointsPerPlacementModel>& points, double leaguePot, bool isShowHands,
    const Slot& slot, bool isGPS)
{
    // Cash is wrapped here and not before, so callers pass plain units: a buy-in of 20 and a fee
    // of 2 are scaled to 2000 and 200 hundredths, while 1500 starting chips stay 1500. Slot is
    // deduced from the argument, so the same position holds a qint32 or a QString, and the move id
    // has to be the one that expects that kind.
    MessageDispatcherBase::send(nio, id, playerID, roomTypeID, roomID, gameTypeID, players, playersPerTable,
        Money { buyIn }, Money { fee }, startingChips, timeout, timeout2, isAllInProtection, name, desc,
        payouts, blinds, isRanked, knockoutPoints, points, Money { leaguePot }, isShowHands, slot, isGPS);
}

// The tournament layout; `slot` is the number to create, or a template's name.
template <class Slot>
void multiTable(Nio* nio, qint32 id, qint32 playerID, qint32 roomTypeID, qint32 roomID, qint32 gameTypeID,
    qint32 minPlayers, bool isMaxPlayers, qint32 maxPlayers, qint32 playersPerTable, double buyIn, double fee,
    double startingChips, qint32 timeout, qint32 timeout2, bool isAllInProtection, const QString& name,
    const QString& desc, const QList<PrizeTypePerPoolModel>& payouts,
    const QList<BlindLevelHelperModel>& blinds, bool isGuaranteed, double guaranteed, double startTime,
    bool isTimeBank, double timeBankMS, bool isBreaks, qint32 breakEvery, qint32 breakFor, bool isRanked,
    qint32 knockoutPoints, const QList<PointsPerPlacementModel>& points, double leaguePot, bool isShowHands,
    const Slot& slot, bool isReentry, qint32 reentryNum, qint32 reentryToLevel, bool isGPS,
    double knockoutAmount)
{
    // Five amounts are cash: buy-in, fee, guaranteed pool, league pot and knockout amount. The
    // starting chips, start time and time bank are doubles too but stay unwrapped, since scaling
    // would make them a hundred times too large. A flag that is off doesn't drop its values: with
    // isGuaranteed false the pool is still passed, as are the time-bank, break and re-entry
    // numbers, so the later fields keep their places.
    MessageDispatcherBase::send(nio, id, playerID, roomTypeID, roomID, gameTypeID, minPlayers, isMaxPlayers,
        maxPlayers, playersPerTable, Money { buyIn }, Money { fee }, startingChips, timeout, timeout2,
        isAllInProtection, name, desc, payouts, blinds, isGuaranteed, Money { guaranteed }, startTime,
        isTimeBank, timeBankMS, isBreaks, breakEvery, breakFor, isRanked, knockoutPoints, points,
        Money { leaguePot }, isShowHands, slot, isReentry, reentryNum, reentryToLevel, isGPS,
        Money { knockoutAmount });
}

} // namespace

void MessageDispatcher_RoomGames::privateRooms_create_ringgame(Nio* nio, qint32 playerID, qint32 roomTypeID,
    qint32 roomID, const QString& tableName, qint32 gameTypeID, qint32 maxTablePlayers, double smallBlind,
    double bigBlind, double ante, double rakePercentage, double rakeCap, double minBuyin, double maxBuyin,
    qint32 playerTimeoutSeconds, qint32 playerTimeoutSeconds2, bool isAllInDisconnectionProtection,
    double currencyForBBJ, bool isRanked, double hitAndRunMS, bool isShowHandsWhenEveryoneAllin, bool isGPS)
{
    // Seven amounts are wrapped as cash, while rakePercentage and hitAndRunMS are doubles that
    // must stay bare. A rake of 5 percent capped at 3 units goes out as 5 and, in hundredths, 300.
    send(nio, Move::c_privateRooms_create_ringgame_4, playerID, roomTypeID, roomID, tableName, gameTypeID,
        maxTablePlayers, Money { smallBlind }, Money { bigBlind }, Money { ante }, rakePercentage,
        Money { rakeCap }, Money { minBuyin }, Money { maxBuyin }, playerTimeoutSeconds,
        playerTimeoutSeconds2, isAllInDisconnectionProtection, Money { currencyForBBJ }, isRanked,
        hitAndRunMS, isShowHandsWhenEveryoneAllin, isGPS);
}

void MessageDispatcher_RoomGames::privateRooms_create_SNG(Nio* nio, qint32 playerID, qint32 roomTypeID,
    qint32 roomID, qint32 gameTypeID, qint32 players, qint32 playersPerTable, double buyIn, double fee,
    double startingChips, qint32 playerTimeoutSeconds, qint32 playerTimeoutSeconds2,
    bool isAllInDisconnectionProtection, const QString& t_name, const QString& t_desc,
    const QList<PrizeTypePerPoolModel>& payoutList, const QList<BlindLevelHelperModel>& blindLevels,
    bool isRanked, qint32 knockoutPoints, const QList<PointsPerPlacementModel>& pointsPerPlacement,
    double leaguePot, bool isShowHandsWhenEveryoneAllin, qint32 numToCreate, bool isGPS)
{
    // The count is an integer, so Slot becomes qint32, which is what this createX id goes with.
    sitAndGo(nio, Move::c_privateRooms_create_SNG_createX_2, playerID, roomTypeID, roomID, gameTypeID,
        players, playersPerTable, buyIn, fee, startingChips, playerTimeoutSeconds, playerTimeoutSeconds2,
        isAllInDisconnectionProtection, t_name, t_desc, payoutList, blindLevels, isRanked, knockoutPoints,
        pointsPerPlacement, leaguePot, isShowHandsWhenEveryoneAllin, numToCreate, isGPS);
}

void MessageDispatcher_RoomGames::privateRooms_create_template_SNG(Nio* nio, qint32 playerID,
    qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 players, qint32 playersPerTable, double buyIn,
    double fee, double startingChips, qint32 playerTimeoutSeconds, qint32 playerTimeoutSeconds2,
    bool isAllInDisconnectionProtection, const QString& t_name, const QString& t_desc,
    const QList<PrizeTypePerPoolModel>& payoutList, const QList<BlindLevelHelperModel>& blindLevels,
    bool isRanked, qint32 knockoutPoints, const QList<PointsPerPlacementModel>& pointsPerPlacement,
    double leaguePot, bool isShowHandsWhenEveryoneAllin, const QString& templateName, bool isGPS)
{
    // Passing templateName turns Slot into QString. The other values match privateRooms_create_SNG
    // one for one, so a field added to sitAndGo has to be supplied in both calls.
    sitAndGo(nio, Move::c_privateRooms_create_template_SNG_2, playerID, roomTypeID, roomID, gameTypeID,
        players, playersPerTable, buyIn, fee, startingChips, playerTimeoutSeconds, playerTimeoutSeconds2,
        isAllInDisconnectionProtection, t_name, t_desc, payoutList, blindLevels, isRanked, knockoutPoints,
        pointsPerPlacement, leaguePot, isShowHandsWhenEveryoneAllin, templateName, isGPS);
}

void MessageDispatcher_RoomGames::privateRooms_create_MTT(Nio* nio, qint32 playerID, qint32 roomTypeID,
    qint32 roomID, qint32 gameTypeID, qint32 minPlayers, bool isMaxPlayers, qint32 maxPlayers,
    qint32 playersPerTable, double buyIn, double fee, double startingChips, qint32 playerTimeoutSeconds,
    qint32 playerTimeoutSeconds2, bool isAllInDisconnectionProtection, const QString& t_name,
    const QString& t_desc, const QList<PrizeTypePerPoolModel>& payoutList,
    const QList<BlindLevelHelperModel>& blindLevels, bool isGuaranteedPrizePool, double guaranteedPrizePool,
    double startTime, bool isTimeBank, double timeBankTimeMS, bool isBreaks, qint32 breakEveryXMinutes,
    qint32 breakForSeconds, bool isRanked, qint32 knockoutPoints,
    const QList<PointsPerPlacementModel>& pointsPerPlacement, double leaguePot,
    bool isShowHandsWhenEveryoneAllin, qint32 numToCreate, bool isReentry, qint32 reentryNumAllowed,
    qint32 reentryToLevel, bool isGPS, double knockoutAmount)
{
    // The arguments must follow multiTable's parameter order exactly, because int, bool and double
    // convert into one another silently. Swapping breakEveryXMinutes and breakForSeconds, for
    // example, would compile and turn a 300-second break every 60 minutes into a 60-second break
    // every 300 minutes.
    multiTable(nio, Move::c_privateRooms_create_MTT_createX_3, playerID, roomTypeID, roomID, gameTypeID,
        minPlayers, isMaxPlayers, maxPlayers, playersPerTable, buyIn, fee, startingChips,
        playerTimeoutSeconds, playerTimeoutSeconds2, isAllInDisconnectionProtection, t_name, t_desc,
        payoutList, blindLevels, isGuaranteedPrizePool, guaranteedPrizePool, startTime, isTimeBank,
        timeBankTimeMS, isBreaks, breakEveryXMinutes, breakForSeconds, isRanked, knockoutPoints,
        pointsPerPlacement, leaguePot, isShowHandsWhenEveryoneAllin, numToCreate, isReentry,
        reentryNumAllowed, reentryToLevel, isGPS, knockoutAmount);
}

void MessageDispatcher_RoomGames::privateRooms_create_template_MTT(Nio* nio, qint32 playerID,
    qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 minPlayers, bool isMaxPlayers,
    qint32 maxPlayers, qint32 playersPerTable, double buyIn, double fee, double startingChips,
    qint32 playerTimeoutSeconds, qint32 playerTimeoutSeconds2, bool isAllInDisconnectionProtection,
    const QString& t_name, const QString& t_desc, const QList<PrizeTypePerPoolModel>& payoutList,
    const QList<BlindLevelHelperModel>& blindLevels, bool isGuaranteedPrizePool, double guaranteedPrizePool,
    double startTime, bool isTimeBank, double timeBankTimeMS, bool isBreaks, qint32 breakEveryXMinutes,
    qint32 breakForSeconds, bool isRanked, qint32 knockoutPoints,
    const QList<PointsPerPlacementModel>& pointsPerPlacement, double leaguePot,
    bool isShowHandsWhenEveryoneAllin, const QString& templateName, bool isReentry, qint32 reentryNumAllowed,
    qint32 reentryToLevel, bool isGPS, double knockoutAmount)
{
    // The name sits between the show-hands flag and isReentry, just where the create request has
    // its count; the re-entry, GPS and knockout values follow it in the same order in both.
    multiTable(nio, Move::c_privateRooms_create_template_MTT_3, playerID, roomTypeID, roomID, gameTypeID,
        minPlayers, isMaxPlayers, maxPlayers, playersPerTable, buyIn, fee, startingChips,
        playerTimeoutSeconds, playerTimeoutSeconds2, isAllInDisconnectionProtection, t_name, t_desc,
        payoutList, blindLevels, isGuaranteedPrizePool, guaranteedPrizePool, startTime, isTimeBank,
        timeBankTimeMS, isBreaks, breakEveryXMinutes, breakForSeconds, isRanked, knockoutPoints,
        pointsPerPlacement, leaguePot, isShowHandsWhenEveryoneAllin, templateName, isReentry,
        reentryNumAllowed, reentryToLevel, isGPS, knockoutAmount);
}

void MessageDispatcher_RoomGames::privateRooms_create(Nio* nio, qint32 playerID, const MttRequest& r)
{
    // The literal 1 fills numToCreate, so a tournament form asks for one game per call. It stands
    // between the show-hands and re-entry flags, where a misplaced argument would convert without
    // an error.
    privateRooms_create_MTT(nio, playerID, r.roomTypeID, r.roomID, r.gameTypeID, r.minPlayers, r.isMaxPlayers,
        r.maxPlayers, r.playersPerTable, r.buyIn, r.fee, r.startingChips, r.playerTimeoutSeconds,
        r.playerTimeoutSeconds2, r.isAllInDisconnectionProtection, r.t_name, r.t_desc, r.payoutList,
        r.blindLevels, r.isGuaranteedPrizePool, r.guaranteedPrizePool, r.startTime, r.isTimeBank,
        r.timeBankTimeMS, r.isBreaks, r.breakEveryXMinutes, r.breakForSeconds, r.isRanked, r.knockoutPoints,
        r.pointsPerPlacement, r.leaguePot, r.isShowHandsWhenEveryoneAllin, 1, r.isReentry,
        r.reentryNumAllowed, r.reentryToLevel, r.isGPS, r.knockoutAmount);
}

void MessageDispatcher_RoomGames::privateRooms_create_template(
    Nio* nio, qint32 playerID, const MttRequest& r, const QString& templateName)
{
    // Both names travel: r.t_name in the name field near the front and templateName in the slot
    // further back, so the template can be called something other than the game it describes.
    privateRooms_create_template_MTT(nio, playerID, r.roomTypeID, r.roomID, r.gameTypeID, r.minPlayers,
        r.isMaxPlayers, r.maxPlayers, r.playersPerTable, r.buyIn, r.fee, r.startingChips,
        r.playerTimeoutSeconds, r.playerTimeoutSeconds2, r.isAllInDisconnectionProtection, r.t_name, r.t_desc,
        r.payoutList, r.blindLevels, r.isGuaranteedPrizePool, r.guaranteedPrizePool, r.startTime,
        r.isTimeBank, r.timeBankTimeMS, r.isBreaks, r.breakEveryXMinutes, r.breakForSeconds, r.isRanked,
        r.knockoutPoints, r.pointsPerPlacement, r.leaguePot, r.isShowHandsWhenEveryoneAllin, templateName,
        r.isReentry, r.reentryNumAllowed, r.reentryToLevel, r.isGPS, r.knockoutAmount);
}

void MessageDispatcher_RoomGames::privateRooms_create(Nio* nio, qint32 playerID, const SngRequest& r)
{
    // The type of r alone selects this overload over the tournament one. Here the count comes from
    // the form, so r.numToCreate of 3 asks for three sit-and-gos in a single request.
    privateRooms_create_SNG(nio, playerID, r.roomTypeID, r.roomID, r.gameTypeID, r.players, r.playersPerTable,
        r.buyIn, r.fee, r.startingChips, r.playerTimeoutSeconds, r.playerTimeoutSeconds2,
        r.isAllInDisconnectionProtection, r.t_name, r.t_desc, r.payoutList, r.blindLevels, r.isRanked,
        r.knockoutPoints, r.pointsPerPlacement, r.leaguePot, r.isShowHandsWhenEveryoneAllin, r.numToCreate,
        r.isGPS);
}

void MessageDispatcher_RoomGames::privateRooms_create_template(
    Nio* nio, qint32 playerID, const SngRequest& r, const QString& templateName)
{
    // r.numToCreate is not read on this path, since the template's name takes its slot; whatever
    // count the form holds has no effect on what is saved.
    privateRooms_create_template_SNG(nio, playerID, r.roomTypeID, r.roomID, r.gameTypeID, r.players,
        r.playersPerTable, r.buyIn, r.fee, r.startingChips, r.playerTimeoutSeconds, r.playerTimeoutSeconds2,
        r.isAllInDisconnectionProtection, r.t_name, r.t_desc, r.payoutList, r.blindLevels, r.isRanked,
        r.knockoutPoints, r.pointsPerPlacement, r.leaguePot, r.isShowHandsWhenEveryoneAllin, templateName,
        r.isGPS);
}

} // namespace felt
