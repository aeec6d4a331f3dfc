/*
 * Decodes the messages about the player's account: funds, profile, bonuses, purchases, cashouts,
 * leaderboards, sign-up checks and tournament ads. Worker finds a handler by message id and passes
 * it a reader at the first field; the handler reads the fields in wire order, usually into a new
 * response object, and then dispatches that on the lobby bus. Reads come before any change to
 * LocalPlayer or a table, so a DecodeError thrown midway leaves both untouched and Worker reports
 * the message as refused. The registration at the end ties each id to its handler and to the event
 * a waiting screen listens for.
 */
#include "constants/Move.h"
#include "controllers/TableControllerFactory.h"
#include "controllers/TournamentTableController.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/BuyPlayMoneyForGoldBuyResponse.h"
#include "events/responses/BuyPlayMoneyForGoldQueryResponse.h"
#include "events/responses/ChangePassword_Response.h"
#include "events/responses/DailyBonusResponse.h"
#include "events/responses/GetFundsResponse.h"
#include "events/responses/GetMyAccountResponse.h"
#include "events/responses/InsufficientGoldTourneyResponse.h"
#include "events/responses/LEADERBOARD_CURRENT_MONTH_response.h"
#include "events/responses/LEADERBOARD_LAST_MONTH_response.h"
#include "events/responses/LeaderboardGetResponse.h"
#include "events/responses/MiniStatsResponse.h"
#include "events/responses/MonetizationAndroidLoadProductsResponse.h"
#include "events/responses/MonetizationAndroidTransactionFulfillResponse.h"
#include "events/responses/MonetizationIOSLoadProductsResponse.h"
#include "events/responses/MonetizationIOSTransactionFulfillResponse.h"
#include "events/responses/RUBY_CASHOUT_HISTORY_Response.h"
#include "events/responses/RubiesCashoutQueryResponse.h"
#include "events/responses/RubiesCashoutResponse.h"
#include "events/responses/SignupIsFree_Nickname_Response.h"
#include "events/responses/SignupIsFree_Username_Response.h"
#include "models/AndroidConfig.h"
#include "models/AndroidProductModel.h"
#include "models/CurrencyModel.h"
#include "models/DailyBonusModel.h"
#include "models/IOSConfig.h"
#include "models/IOSProductModel.h"
#include "models/LeaderboardPlayerModel.h"
#include "models/LocalPlayer.h"
#include "models/RubyCashoutHistoryModel.h"
#include "models/SatelliteTicketModel.h"
#include "models/SatelliteTicketPlayerModel.h"
#include "models/SatelliteTicketPlayerWithParentTicketModel.h"
#include "network/ServerConnection.h"
#include "network/Worker.h"

namespace felt {

namespace {

// Fewest wire bytes of a currency: its id and two amounts.
constexpr qsizetype CURRENCY_MIN = 4 + 8 + 8;

// Shared by getFunds and getMyAccount, which carry the same currency list. CURRENCY_MIN has to
// stay in step with the reads below, one int and two amounts: set too high, it would refuse valid
// lists.
QList<std::shared_ptr<CurrencyModel>> readCurrencies(WireReader& in)
{
    return in.readList(CURRENCY_MIN, [](WireReader& in) {
        auto c = std::make_shared<CurrencyModel>();
        c->currencyID = in.readInt();
        c->available = in.readUnsignedMoney();
        c->table = in.readUnsignedMoney();
        // Called last, when the id and both amounts are already set.
        c->doText();
        return c;
    });
}

// Shared by the three leaderboard handlers, so a change to the record's layout is made once, in
// the model's parse() and its MIN_BYTES.
QList<std::shared_ptr<LeaderboardPlayerModel>> readLeaderboard(WireReader& in)
{
    return in.readList(LeaderboardPlayerModel::MIN_BYTES, [](WireReader& in) { return LeaderboardPlayerModel::parse(in); });
}

void settings(Worker&, WireReader& in)
{
    // Any first value but 1 ends the message here: the sound setting keeps its value and no event
    // goes out, neither SETTINGS_LOADED nor a refusal, because returning normally counts as
    // decoded.
    if (!in.readBool())
        return;
    const bool sound = in.readBool();
    // Stored before the dispatch, so a listener of SETTINGS_LOADED already finds the new value.
    // The event itself carries no data.
    LocalPlayer::sound = sound;
    LobbyEventDispatcher::dispatch_SETTINGS_LOADED();
}

void getFunds(Worker&, WireReader& in)
{
    auto r = std::make_shared<GetFundsResponse>();
    r->currencies = readCurrencies(in);
    LobbyEventDispatcher::dispatch_GET_FUNDS(r);
}

void getMyAccount(Worker&, WireReader& in)
{
    auto r = std::make_shared<GetMyAccountResponse>();
    r->nickname = in.readString(TextKind::Name);
    r->username = in.readString(TextKind::Name);
    // No avatar is a valid answer here, which the optional keeps apart from a text.
    r->avatar = in.readOptionalString(TextKind::Address);
    r->currencies = readCurrencies(in);
    // Two lists follow each other: first the player's tickets, then the ticket kinds they belong
    // to. Both must be read in full before they can be joined, and swapping the reads would parse
    // each record with the wrong layout.
    const auto tickets = in.readList(
        SatelliteTicketPlayerModel::MIN_BYTES, [](WireReader& in) { return SatelliteTicketPlayerModel::parse(in); });
    const auto kinds
        = in.readList(SatelliteTicketModel::MIN_BYTES, [](WireReader& in) { return SatelliteTicketModel::parse(in); });
    // The template argument picks the type of the joined records that the response holds.
    r->satelliteTickets = GetMyAccountResponse::joinSatelliteTickets<SatelliteTicketPlayerWithParentTicketModel>(tickets, kinds);
    // A missing avatar becomes a null QString, which clears the one remembered from an earlier
    // message. It is set before the dispatch, so listeners that look at LocalPlayer see the same
    // avatar as in the response.
    LocalPlayer::avatar = r->avatar.value_or(QString());
    LobbyEventDispatcher::dispatch_GET_MY_ACCOUNT(r);
}

void dailyBonus(Worker&, WireReader& in)
{
    auto r = std::make_shared<DailyBonusResponse>();
    // The model reads the whole body itself; a new field belongs in its parse(), not here.
    r->model = DailyBonusModel::parse(in);
    LobbyEventDispatcher::dispatch_DAILY_BONUS(r);
}

void miniStats(Worker&, WireReader& in)
{
    auto r = std::make_shared<MiniStatsResponse>();
    // The amounts are not sent together: chips and gold come before the two texts, emeralds and
    // rubies after them. The reads must keep that split, since the wire has no field names to
    // catch a wrong order.
    r->chips = in.readUnsignedMoney();
    r->gold = in.readUnsignedMoney();
    r->nickname = in.readString(TextKind::Name);
    r->avatar = in.readString(TextKind::Address);
    r->emeralds = in.readUnsignedMoney();
    r->rubies = in.readUnsignedMoney();
    // The empty text here, not "none": this message always names an avatar.
    LocalPlayer::avatar = r->avatar.isNull() ? QStringLiteral("") : r->avatar;
    LobbyEventDispatcher::dispatch_MINI_STATS(r);
}

void buyPlayMoneyForGoldQuery(Worker&, WireReader& in)
{
    auto r = std::make_shared<BuyPlayMoneyForGoldQueryResponse>();
    r->goldAvailable = in.readUnsignedMoney();
    // In this query playMoney comes before gold, while in the buy reply below it comes after the
    // gold amount. The fields have the same size, so a swap would go unnoticed and only show wrong
    // figures.
    r->playMoney = in.readUnsignedMoney();
    r->gold = in.readUnsignedMoney();
    LobbyEventDispatcher::dispatch_BUY_PLAY_MONEY_FOR_GOLD_QUERY(r);
}

void buyPlayMoneyForGoldBuy(Worker&, WireReader& in)
{
    auto r = std::make_shared<BuyPlayMoneyForGoldBuyResponse>();
    // The amounts follow whether or not the purchase succeeded, so they are read in both cases.
    r->isSuccess = in.readBool();
    r->goldAvailable = in.readUnsignedMoney();
    r->goldBuyAmount = in.readUnsignedMoney();
    r->playMoney = in.readUnsignedMoney();
    LobbyEventDispatcher::dispatch_BUY_PLAY_MONEY_FOR_GOLD_BUY(r);
}

// The tournament table of the five ids (room ids unused), on this server; null when
// there is none or it is not a tournament table.
std::shared_ptr<TournamentTableController> adsTable(Worker& w, WireReader& in)
{
    // Read into locals one by one, because C++ does not fix the order in which the arguments of a
    // call are evaluated; reads placed inside the call below could take the ids in the wrong
    // order.
    const qint32 gameTypeID = in.readInt();
    const qint32 gameTourneyID = in.readInt();
    const qint32 tableID = in.readInt();
    // The two unused ids still have to be consumed, or adsShow() would read its double eight bytes
    // too early.
    in.readInt();
    in.readInt();
    // The connection's address is part of the lookup, so equal ids on another server do not match.
    // parent() dereferences the connection, so the ad handlers need a Worker that has one. The
    // cast gives null both for no controller and for one of another type.
    return std::dynamic_pointer_cast<TournamentTableController>(
        TableControllerFactory::getControllerOnConnection(w.parent().IP_Port, gameTypeID, gameTourneyID, tableID));
}

void adsShow(Worker& w, WireReader& in)
{
    const auto table = adsTable(w, in);
    // Read before the table is checked, so a message that lacks this field is refused even when no
    // table is open.
    const double msUntilNextHand = in.readDouble();
    if (table)
        table->ad_Show(msUntilNextHand);
}

void adsHide(Worker& w, WireReader& in)
{
    // A table that is no longer open is no error: the message is consumed and nothing happens.
    if (const auto table = adsTable(w, in))
        table->ad_Hide();
}

void goldInsufficientTourney(Worker&, WireReader& in)
{
    auto r = std::make_shared<InsufficientGoldTourneyResponse>();
    // Five ints in a row, with the tournament ids ahead of the game type; adsTable() above starts
    // with the game type instead, so the two layouts can't share code.
    r->tournamentTypeID = in.readInt();
    r->tournamentID = in.readInt();
    r->gameTypeID = in.readInt();
    r->roomTypeID = in.readInt();
    r->roomID = in.readInt();
    r->gold = in.readUnsignedMoney();
    r->hisAvailableGold = in.readUnsignedMoney();
    LobbyEventDispatcher::dispatch_INSUFFICIENT_GOLD_TOURNEY(r);
}

void passwordChange(Worker&, WireReader& in)
{
    auto r = std::make_shared<ChangePassword_Response>();
    r->isSuccess = in.readBool();
    // errorMessageID is called as a function, not assigned as a field. The id is read on success
    // too.
    r->errorMessageID(in.readInt());
    LobbyEventDispatcher::dispatch_CHANGE_PASSWORD(r);
}

void leaderboardGet(Worker&, WireReader& in)
{
    auto r = std::make_shared<LeaderboardGetResponse>();
    // Three ints describe the board before its entries. The two monthly messages further down
    // carry the list alone.
    r->currencyID = in.readInt();
    r->limit = in.readInt();
    r->amount = in.readInt();
    r->list = readLeaderboard(in);
    LobbyEventDispatcher::dispatch_LEADERBOARD_GET(r);
}

void signupIsFreeUsername(Worker&, WireReader& in)
{
    auto r = std::make_shared<SignupIsFree_Username_Response>();
    // The answer comes first and the name it applies to second, here and in the nickname reply.
    r->isFree = in.readBool();
    r->username = in.readString(TextKind::Name);
    LobbyEventDispatcher::dispatch_SIGNUP_IS_FREE__USERNAME(r);
}

void signupIsFreeNickname(Worker&, WireReader& in)
{
    auto r = std::make_shared<SignupIsFree_Nickname_Response>();
    r->isFree = in.readBool();
    r->nickname = in.readString(TextKind::Name);
    LobbyEventDispatcher::dispatch_SIGNUP_IS_FREE__NICKNAME(r);
}

void androidLoadProducts(Worker&, WireReader& in)
{
    auto r = std::make_shared<MonetizationAndroidLoadProductsResponse>();
    // The configuration has no length of its own: the product list starts wherever its parse()
    // stops, so that must consume exactly its own fields. The iOS message is built the same way.
    r->androidConfig = AndroidConfig::parse(in);
    r->list = in.readList(AndroidProductModel::MIN_BYTES, [](WireReader& in) { return AndroidProductModel::parse(in); });
    LobbyEventDispatcher::dispatch_MONETIZATION_ANDROID_LOAD_PRODUCTS(r);
}

void androidFulfill(Worker&, WireReader& in)
{
    auto r = std::make_shared<MonetizationAndroidTransactionFulfillResponse>();
    r->isSuccess = in.readBool();
    r->developerPayload = in.readString(TextKind::Code);
    r->errorString = in.readString(TextKind::Message);
    // This amount goes through readUnsignedMoneyAsSent(), not the readUnsignedMoney() used for
    // balances; keep the difference when copying a handler.
    r->goldInDollars = in.readUnsignedMoneyAsSent();
    LobbyEventDispatcher::dispatch_MONETIZATION_ANDROID_TRANSACTION_FULFILL(r);
}

void iosLoadProducts(Worker&, WireReader& in)
{
    auto r = std::make_shared<MonetizationIOSLoadProductsResponse>();
    r->config = IOSConfig::parse(in);
    r->list = in.readList(IOSProductModel::MIN_BYTES, [](WireReader& in) { return IOSProductModel::parse(in); });
    LobbyEventDispatcher::dispatch_MONETIZATION_IOS_LOAD_PRODUCTS(r);
}

void iosFulfill(Worker&, WireReader& in)
{
    // Unlike the Android reply, this one has no developer payload between the result and the error
    // text.
    auto r = std::make_shared<MonetizationIOSTransactionFulfillResponse>();
    r->isSuccess = in.readBool();
    r->errorString = in.readString(TextKind::Message);
    r->goldInDollars = in.readUnsignedMoneyAsSent();
    LobbyEventDispatcher::dispatch_MONETIZATION_IOS_TRANSACTION_FULFILL(r);
}

void rubiesCashoutQuery(Worker&, WireReader& in)
{
    auto r = std::make_shared<RubiesCashoutQueryResponse>();
    r->availableRubies = in.readUnsignedMoney();
    r->tableRubies = in.readUnsignedMoney();
    r->minCashoutConstraint = in.readUnsignedMoney();
    LobbyEventDispatcher::dispatch_RUBIES_CASHOUT_QUERY(r);
}

void rubiesCashout(Worker&, WireReader& in)
{
    auto r = std::make_shared<RubiesCashoutResponse>();
    r->available = in.readUnsignedMoney();
    r->table = in.readUnsignedMoney();
    r->cashoutAmount = in.readUnsignedMoney();
    // The result and both failure reasons are separate flags, each sent every time, so all three
    // are read even after a success.
    r->isSuccess = in.readBool();
    r->isFailBecause_minCashoutConstraint = in.readBool();
    r->isFailBecause_insufficient = in.readBool();
    LobbyEventDispatcher::dispatch_RUBIES_CASHOUT_RESPONSE(r);
}

void rubyCashoutHistory(Worker&, WireReader& in)
{
    auto r = std::make_shared<RUBY_CASHOUT_HISTORY_Response>();
    r->list = in.readList(RubyCashoutHistoryModel::MIN_BYTES, [](WireReader& in) { return RubyCashoutHistoryModel::parse(in); });
    LobbyEventDispatcher::dispatch_RUBY_CASHOUT_HISTORY(r);
}

// Differs from leaderboardLastMonth() only in the response type and the event; the month is told
// by the message id, not by a field.
void leaderboardCurrentMonth(Worker&, WireReader& in)
{
    auto r = std::make_shared<LEADERBOARD_CURRENT_MONTH_response>();
    r->list = readLeaderboard(in);
    LobbyEventDispatcher::dispatch_LEADERBOARD_CURRENT_MONTH(r);
}

void leaderboardLastMonth(Worker&, WireReader& in)
{
    auto r = std::make_shared<LEADERBOARD_LAST_MONTH_response>();
    r->list = readLeaderboard(in);
    LobbyEventDispatcher::dispatch_LEADERBOARD_LAST_MONTH(r);
}

} // namespace

// Runs while Worker builds its handler table. The third argument must name the event that the
// handler itself dispatches: when a message is dropped, Worker puts that name in REPLY_REFUSED,
// and a wrong one would leave the waiting screen without its error. Adding an id twice replaces
// the earlier entry.
void registerWorkerFamily_Account(Worker::HandlerTable& t)
{
    t.add(Move::s_settings, settings, LobbyEventDispatcher::SETTINGS_LOADED);
    t.add(Move::s_getFunds, getFunds, LobbyEventDispatcher::GET_FUNDS);
    t.add(Move::s_getMyAccount, getMyAccount, LobbyEventDispatcher::GET_MY_ACCOUNT);
    t.add(Move::s_dailyBonus, dailyBonus, LobbyEventDispatcher::DAILY_BONUS);
    t.add(Move::s_miniStats, miniStats, LobbyEventDispatcher::MINI_STATS);
    t.add(Move::s_buyPlayMoneyForGold_Query, buyPlayMoneyForGoldQuery, LobbyEventDispatcher::BUY_PLAY_MONEY_FOR_GOLD_QUERY);
    t.add(Move::s_buyPlayMoneyForGold_Buy, buyPlayMoneyForGoldBuy, LobbyEventDispatcher::BUY_PLAY_MONEY_FOR_GOLD_BUY);
    // The ad messages raise no lobby event, so they name none, and a refusal of one carries an
    // empty answer.
    t.add(Move::s_ads_show, adsShow);
    t.add(Move::s_ads_hide, adsHide);
    t.add(Move::s_goldInsufficientTourney, goldInsufficientTourney, LobbyEventDispatcher::INSUFFICIENT_GOLD_TOURNEY);
    t.add(Move::s_account_passwordChange, passwordChange, LobbyEventDispatcher::CHANGE_PASSWORD);
    t.add(Move::s_leaderboard_get, leaderboardGet, LobbyEventDispatcher::LEADERBOARD_GET);
    t.add(Move::s_signupIsFree_username, signupIsFreeUsername, LobbyEventDispatcher::SIGNUP_IS_FREE__USERNAME);
    t.add(Move::s_signupIsFree_nickname, signupIsFreeNickname, LobbyEventDispatcher::SIGNUP_IS_FREE__NICKNAME);
    t.add(Move::s_monetization_android_loadProducts, androidLoadProducts, LobbyEventDispatcher::MONETIZATION_ANDROID_LOAD_PRODUCTS);
    t.add(Move::s_monetization_android_transaction_fulfill, androidFulfill, LobbyEventDispatcher::MONETIZATION_ANDROID_TRANSACTION_FULFILL);
    t.add(Move::s_monetization_ios_loadProducts, iosLoadProducts, LobbyEventDispatcher::MONETIZATION_IOS_LOAD_PRODUCTS);
    t.add(Move::s_monetization_ios_transaction_fulfill, iosFulfill, LobbyEventDispatcher::MONETIZATION_IOS_TRANSACTION_FULFILL);
    t.add(Move::s_rubies_cashout_query, rubiesCashoutQuery, LobbyEventDispatcher::RUBIES_CASHOUT_QUERY);
    t.add(Move::s_rubies_cashout, rubiesCashout, LobbyEventDispatcher::RUBIES_CASHOUT_RESPONSE);
    t.add(Move::s_ruby_cashout_history, rubyCashoutHistory, LobbyEventDispatcher::RUBY_CASHOUT_HISTORY);
    t.add(Move::s_leaderboard_currentMonth, leaderboardCurrentMonth, LobbyEventDispatcher::LEADERBOARD_CURRENT_MONTH);
    t.add(Move::s_leaderboard_lastMonth, leaderboardLastMonth, LobbyEventDispatcher::LEADERBOARD_LAST_MONTH);
}

} // namespace felt
