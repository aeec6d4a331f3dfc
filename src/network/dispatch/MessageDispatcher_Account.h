/*
 * Builds and sends the player's account, purse, store and leaderboard requests, one frame per
 * call. The functions are static and keep no state: each passes its message id and fields to send,
 * directly or through an all-int helper of the base, which builds the frame and writes it to the
 * given transport. The player id is the first field after the message id in every frame. The
 * argument types decide the encoding and the argument order is the wire order, so changing either
 * changes the protocol.
 */
#pragma once

#include "constants/Move.h"
#include "network/dispatch/MessageDispatcherBase.h"

namespace felt {

// Account, purse, store, cash-out and leaderboard requests. Amounts go in whole
// units and travel in hundredths; store values travel as the app store gave them.
struct MessageDispatcher_Account : MessageDispatcherBase {
    static void getFunds(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_getFunds, playerID); }
    static void settings(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_settings, playerID); }
    static void saveSettings(Nio* nio, qint32 playerID, bool sound)
    {
        // The flag travels as a full int, 1 for sound on and 0 for off, which lets the all-int
        // helper carry it.
        playerIDIntHelper(nio, Move::c_saveSettings, playerID, booleanToInt(sound));
    }
    static void getMyAccount(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_getMyAccount, playerID); }
    static void avatarWasUpdated(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_avatarWasUpdated, playerID); }
    static void dailyBonusQuery(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_dailyBonusQuery, playerID); }
    static void miniStats(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_miniStats, playerID); }
    static void buyPlayMoneyForGold_Query(Nio* nio, qint32 playerID)
    {
        singleIntHelper(nio, Move::c_buyPlayMoneyForGold_Query, playerID);
    }
    static void buyPlayMoneyForGold_Buy(Nio* nio, qint32 playerID, double gold)
    {
        // The Money wrapper picks the amount encoding: 12.5 goes out as 1250 hundredths. A bare
        // double would compile too, but would be sent as a plain number.
        send(nio, Move::c_buyPlayMoneyForGold_Buy, playerID, Money { gold });
    }
    // Plain text on the wire: the protocol offers nothing else. Never log this frame.
    static void account_passwordChange(Nio* nio, qint32 playerID, const QString& oldPassword,
        const QString& newPassword, const QString& newPasswordRepeated)
    {
        send(nio, Move::c_account_passwordChange, playerID, oldPassword, newPassword, newPasswordRepeated);
    }
    static void leaderboard_get(Nio* nio, qint32 playerID, qint32 a, qint32 b, qint32 c)
    {
        // The helper's name counts the ints after the first two: player 7 with 1, 2, 3 sends 7, 1,
        // 2, 3 behind the message id.
        playerIDIntHelperThree(nio, Move::c_leaderboard_get, playerID, a, b, c);
    }
    static void signupIsFree_username(Nio* nio, qint32 playerID, const QString& username)
    {
        // Same layout as the nickname check below; only the message id tells which kind of name is
        // asked about.
        send(nio, Move::c_signupIsFree_username, playerID, username);
    }
    static void signupIsFree_nickname(Nio* nio, qint32 playerID, const QString& nickname)
    {
        send(nio, Move::c_signupIsFree_nickname, playerID, nickname);
    }
    static void monetization_android_loadProducts(Nio* nio, qint32 playerID)
    {
        singleIntHelper(nio, Move::c_monetization_android_loadProducts, playerID);
    }
    // The app store's purchase record; the server expects the second text empty, whatever is passed.
    static void monetization_android_transaction_fulfill(Nio* nio, qint32 playerID, const QString& productID,
        const QString& /*alwaysEmpty*/, const QString& error, const QString& errorCode, const QString& message,
        const QString& signature, const QString& transactionID, const QString& transactionReceipt,
        const QString& transactionState, double transactionTimestamp)
    {
        // Nearly all fields are QStrings, so two swapped arguments would compile unnoticed; keep
        // them in this order. The timestamp is a bare double and not Money, so it isn't turned
        // into hundredths.
        send(nio, Move::c_monetization_android_transaction_fulfill, playerID, productID, QString(), error, errorCode,
            message, signature, transactionID, transactionReceipt, transactionState, transactionTimestamp);
    }
    // Carries the same fields in the same order as the fulfill request above; the two frames
    // differ only in their message id.
    static void monetization_android_transaction_cancel(Nio* nio, qint32 playerID, const QString& productID,
        const QString& /*alwaysEmpty*/, const QString& error, const QString& errorCode, const QString& message,
        const QString& signature, const QString& transactionID, const QString& transactionReceipt,
        const QString& transactionState, double transactionTimestamp)
    {
        send(nio, Move::c_monetization_android_transaction_cancel, playerID, productID, QString(), error, errorCode,
            message, signature, transactionID, transactionReceipt, transactionState, transactionTimestamp);
    }
    static void monetization_ios_loadProducts(Nio* nio, qint32 playerID)
    {
        singleIntHelper(nio, Move::c_monetization_ios_loadProducts, playerID);
    }
    // Sends just the receipt text, with none of the separate product, error and state fields that
    // the Android requests carry.
    static void monetization_ios_transaction_fulfill(Nio* nio, qint32 playerID, const QString& transactionReceipt)
    {
        send(nio, Move::c_monetization_ios_transaction_fulfill, playerID, transactionReceipt);
    }
    static void rubies_cashout_query(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_rubies_cashout_query, playerID); }
    static void rubies_cashout(Nio* nio, qint32 playerID, double rubies, const QString& contact)
    {
        // The amount is wrapped as Money, so 20 rubies travel as 2000; the contact text follows
        // unchanged.
        send(nio, Move::c_rubies_cashout, playerID, Money { rubies }, contact);
    }
    static void ruby_cashout_history(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_ruby_cashout_history, playerID); }
    static void leaderboard_currentMonth(Nio* nio, qint32 playerID)
    {
        // No month is sent: the message id alone says which month's board is wanted, here and in
        // the request below.
        singleIntHelper(nio, Move::c_leaderboard_currentMonth, playerID);
    }
    static void leaderboard_lastMonth(Nio* nio, qint32 playerID) { singleIntHelper(nio, Move::c_leaderboard_lastMonth, playerID); }
};

} // namespace felt
