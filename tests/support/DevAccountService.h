#pragma once

#include "DevTable.h"
#include "DevTickets.h"
#include "DevWallets.h"
#include "ScriptedGameServer.h"
#include "ServerListServer.h"

#include "wire/WireReader.h"

#include <QHash>
#include <QList>

#include <array>
#include <functional>
#include <optional>

namespace felt::test {

// The accounts of the dev server and what the client does with them: sign-up,
// recovery and avatar forms on the web side, and on the game side the account
// query and balances, the live sign-up checks, the password change, the sound
// and blind settings and the chips leaderboards. One instance is shared by the
// web service and every dev game server, and so are the accounts' wallets.
class DevAccountService {
public:
    struct Account {
        DevAccount login;
        QString email;
        QString avatar; // an address, or "" for none
        bool sound = true;
        // Post blinds, wait for the big blind, muck a losing hand, show a winning hand, top off.
        std::array<bool, 5> blindSettings { true, false, true, false, false };
    };

    explicit DevAccountService(const DevAccount& first);

    // Serves the form endpoints; true when it answered.
    bool handleForm(const ServerListServer::Request& request, ServerListServer::Reply& reply);
    // The account whose login digest matches, or none.
    std::optional<DevAccount> find(const std::function<bool(const DevAccount&)>& matches) const;
    // Answers the account messages of a session; true when the message was one of them.
    // loggedInId is the session's player id, or 0 while not logged in.
    bool handleMessage(int c, qint32 id, WireReader& in, qint32 loggedInId,
        const std::function<void(int, const QByteArray&)>& send);
    // Where the avatar pictures uploaded here are served (set by the dev server).
    void setAvatarBase(const QString& base) { m_avatarBase = base; }
    QByteArray avatarPicture(qint32 playerID) const { return m_pictures.value(playerID); }
    const QList<Account>& accounts() const { return m_accounts; }
    DevWallets& wallets() { return m_wallets; }
    // The nickname of an account, empty for an id that is none.
    QString nicknameOf(qint32 playerID) const;
    // The accounts' satellite tickets, which the game servers' ticket screens share.
    DevTickets& tickets() { return m_tickets; }
    // The daily bonus: what it pays, and whether the first login of each day of
    // the dev server's clock is paid it (off unless set).
    static constexpr double DAILY_BONUS_CHIPS = 500, DAILY_BONUS_GOLD = 1;
    void setDailyBonusAtLogin(bool on) { m_dailyBonusAtLogin = on; }
    // Pays the account its bonus now, whatever the day; the message that says so.
    QByteArray payDailyBonus(qint32 playerID);

private:
    void sendLeaderboard(int c, bool currentMonth, const Account* me,
        const std::function<void(int, const QByteArray&)>& send);
    bool servePicture(const ServerListServer::Request& request, ServerListServer::Reply& reply) const;
    Account* byUser(const QString& user);
    Account* byId(qint32 playerID);
    QList<Account> m_accounts;
    QHash<qint32, QByteArray> m_pictures;
    DevTickets m_tickets;
    QString m_avatarBase;
    DevWallets m_wallets;
    qint32 m_nextId = 2001;
    bool m_dailyBonusAtLogin = false;
};

} // namespace felt::test
