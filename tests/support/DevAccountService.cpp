/*
 * Answers web forms and account messages from one list of accounts held in memory. handleForm
 * takes the POST forms and hands other requests to servePicture, while handleMessage takes the
 * messages of a game session. Both look the account up by user name or player id and change it in
 * place, so an account made by the sign-up form can be found for a login at once. Both return
 * false for what is not theirs, so that the caller can try elsewhere. Balances come from the
 * shared wallets, which the bonus and the leaderboard use too.
 */
#include "DevAccountService.h"

#include "constants/GameConstants.h"
#include "constants/Move.h"
#include "wire/WireReader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace felt::test {

namespace {

QByteArray json(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

bool lengthIn(const QString& s, int min, int max)
{
    return s.size() >= min && s.size() <= max;
}

} // namespace

// With an empty user name the list starts empty, and only sign-ups add accounts.
DevAccountService::DevAccountService(const DevAccount& first)
{
    if (!first.user.isEmpty())
        m_accounts.append({ first, QStringLiteral("dev@example.org"), QString(), true });
}

// Ignores case, so "Marta1" finds "marta1". The pointer leads into m_accounts and must not be kept
// across a sign-up, whose append can move the entries.
DevAccountService::Account* DevAccountService::byUser(const QString& user)
{
    for (Account& a : m_accounts)
        if (a.login.user.compare(user, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

// Null means no such account. The message handlers pass the session's id, which is 0 before login,
// and count on null to leave those sessions without account data.
DevAccountService::Account* DevAccountService::byId(qint32 playerID)
{
    for (Account& a : m_accounts)
        if (a.login.playerID == playerID)
            return &a;
    return nullptr;
}

QString DevAccountService::nicknameOf(qint32 playerID) const
{
    for (const Account& a : m_accounts)
        if (a.login.playerID == playerID)
            return a.login.nickname;
    return QString();
}

// The caller supplies the test because a login digest depends on the salts of its own connection.
// The first match wins, and the result is a copy that later changes to the account do not reach.
std::optional<DevAccount> DevAccountService::find(const std::function<bool(const DevAccount&)>& matches) const
{
    for (const Account& a : m_accounts)
        if (matches(a.login))
            return a.login;
    return std::nullopt;
}

bool DevAccountService::handleForm(const ServerListServer::Request& r, ServerListServer::Reply& reply)
{
    if (r.method != QLatin1String("POST"))
        return servePicture(r, reply);
    if (r.path == QLatin1String("/poker/php/register/")) {
        const QString user = r.formValue(QStringLiteral("username"));
        const QString nick = r.formValue(QStringLiteral("nickName"));
        const QString password = r.formValue(QStringLiteral("password"));
        const QString email = r.formValue(QStringLiteral("email"));
        QJsonObject o { { QStringLiteral("isSuccess"), false } };
        // Leaves isSuccess at false and adds the reason; only the last branch of the chain below
        // turns it to true.
        const auto refuse = [&](int code, const QString& message) {
            o.insert(QStringLiteral("errorCode"), code);
            o.insert(QStringLiteral("message"), message);
        };
        const auto nickTaken = [&] {
            for (const Account& a : m_accounts)
                if (a.login.nickname.compare(nick, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        // The first failing check decides the answer: a user name of 4 characters with two
        // different passwords gets code 2, not 4. The limits are inclusive, so 5 and 15 characters
        // pass.
        if (!lengthIn(user, 5, 15))
            refuse(2, QStringLiteral("The user name needs 5 to 15 characters."));
        else if (byUser(user))
            refuse(22, QStringLiteral("This user name is already taken."));
        else if (!lengthIn(nick, 5, 15))
            refuse(5, QStringLiteral("The nickname needs 5 to 15 characters."));
        else if (nickTaken())
            refuse(21, QStringLiteral("This nickname is already taken."));
        else if (password != r.formValue(QStringLiteral("passwordConfirm")))
            refuse(4, QStringLiteral("The passwords do not match."));
        else if (!email.contains(QLatin1Char('@')))
            refuse(16, QString());
        else {
            // The id is used up only on success. The first sign-up gets 2001 and the next 2002,
            // whatever refusals lie between.
            m_accounts.append({ DevAccount { user, password, nick, m_nextId++ }, email, QString(), true });
            o.insert(QStringLiteral("isSuccess"), true);
            o.insert(QStringLiteral("message"), QStringLiteral("Welcome"));
        }
        // A refusal is sent with status 200 as well; the outcome stands in the JSON body.
        reply = { 200, json(o) };
        return true;
    }
    if (r.path == QLatin1String("/poker/php/forgotPassword/") || r.path == QLatin1String("/poker/php/forgotUsername/")) {
        const QString email = r.formValue(QStringLiteral("email")).trimmed();
        bool known = false;
        for (const Account& a : m_accounts)
            known = known || a.email.compare(email, Qt::CaseInsensitive) == 0;
        // Nothing is mailed here: the reply says what a mail would do.
        reply = { 200,
            json(known ? QJsonObject { { QStringLiteral("isSuccess"), true } }
                       : QJsonObject { { QStringLiteral("isSuccess"), false },
                             { QStringLiteral("userMessage"), QStringLiteral("No account uses this e-mail address.") } }) };
        return true;
    }
    if (r.path == QLatin1String("/poker/php/updateAvatar.php")) {
        Account* a = byUser(r.formValue(QStringLiteral("username")));
        // The form carries its own user name and password, as there is no session on the web side.
        // An unknown user and a wrong password get the same code 1.
        if (!a || a->login.password != r.formValue(QStringLiteral("password"))) {
            reply = { 200, json({ { QStringLiteral("success"), false }, { QStringLiteral("errorCode"), 1 } }) };
            return true;
        }
        if (r.formValue(QStringLiteral("option")) == QLatin1String("0")) {
            a->avatar.clear();
            // The picture goes along with the address, so a request for the old address no longer
            // finds it.
            m_pictures.remove(a->login.playerID);
        } else {
            const QByteArray picture = QByteArray::fromBase64(r.formValue(QStringLiteral("contents")).toLatin1());
            // fileSize counts the decoded bytes: a 300-byte picture travels as 400 base64
            // characters and must state 300. Empty or mismatched content gets code 2 and leaves
            // the old avatar in place.
            if (picture.isEmpty() || picture.size() != r.formValue(QStringLiteral("fileSize")).toLongLong()) {
                reply = { 200, json({ { QStringLiteral("success"), false }, { QStringLiteral("errorCode"), 2 } }) };
                return true;
            }
            m_pictures.insert(a->login.playerID, picture);
            // The base must end in a slash, since "avatar/2001.jpg" is joined straight to it. A
            // new upload keeps the same address.
            a->avatar = m_avatarBase + QStringLiteral("avatar/%1.jpg").arg(a->login.playerID);
        }
        reply = { 200, json({ { QStringLiteral("success"), 1 } }) };
        return true;
    }
    return false;
}

bool DevAccountService::servePicture(const ServerListServer::Request& r, ServerListServer::Reply& reply) const
{
    if (r.path.startsWith(QLatin1String("/avatar/"))) {
        bool ok = false;
        // "/avatar/2001.jpg" loses its first 8 characters and everything from the dot on, which
        // leaves 2001. Text that is no number, or an id without a picture, is declined.
        const qint32 id = r.path.mid(8).section(QLatin1Char('.'), 0, 0).toInt(&ok);
        if (!ok || !m_pictures.contains(id))
            return false;
        reply = { 200, m_pictures.value(id), "image/jpeg" };
        return true;
    }
    return false;
}

void DevAccountService::sendLeaderboard(int c, bool currentMonth, const Account* me,
    const std::function<void(int, const QByteArray&)>& send)
{
    // Made-up leaders; this month the account itself stands among them with its chips.
    QList<QPair<QString, double>> rows = currentMonth
        ? QList<QPair<QString, double>> { { QStringLiteral("Marta"), 48210.5 }, { QStringLiteral("Hugo"), 31000 },
              { QStringLiteral("Priya"), 12950 }, { QStringLiteral("Jonas"), 2210.25 } }
        : QList<QPair<QString, double>> { { QStringLiteral("Lena"), 75400 }, { QStringLiteral("Marta"), 40120 },
              { QStringLiteral("Tomas"), 9800.5 } };
    if (currentMonth && me)
        rows.append({ me->login.nickname, m_wallets.of(me->login.playerID).chips });
    // With 40000 chips the account comes second this month, between 48210.5 and 31000. On a tie it
    // stays below the made-up leader, because it was appended last and the sort is stable.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    PayloadBuilder p(currentMonth ? Move::s_leaderboard_currentMonth : Move::s_leaderboard_lastMonth);
    p.i32(qint32(rows.size()));
    qint32 rank = 1;
    for (const auto& [nickname, chips] : rows)
        p.i32(rank++).str(nickname).str(QString()).money(chips);
    send(c, p.compressedPayload());
}

QByteArray DevAccountService::payDailyBonus(qint32 playerID)
{
    DevWallets::Wallet& w = m_wallets.of(playerID);
    w.chips += DAILY_BONUS_CHIPS;
    w.gold += DAILY_BONUS_GOLD;
    // Marks today as paid, which keeps the login query from paying again. This method itself does
    // not look at the date, so each call adds another 500 chips and 1 gold.
    w.dailyBonusPaid = QDate::currentDate();
    return PayloadBuilder(Move::s_dailyBonus).money(DAILY_BONUS_CHIPS).money(DAILY_BONUS_GOLD).money(0).money(0).payload();
}

// True means the message was taken, even if nothing is sent because the session is not logged in.
// On false nothing has been read from the reader, so the next handler can start at the same place.
bool DevAccountService::handleMessage(int c, qint32 id, WireReader& in, qint32 loggedInId,
    const std::function<void(int, const QByteArray&)>& send)
{
    switch (id) {
    case Move::c_dailyBonusQuery:
        // Answered only on the day's first login, and on one server of several.
        if (byId(loggedInId) && m_dailyBonusAtLogin && m_wallets.of(loggedInId).dailyBonusPaid != QDate::currentDate())
            send(c, payDailyBonus(loggedInId));
        return true;
    case Move::c_signupIsFree_username: {
        // Not used, but it has to be read to bring the reader to the name.
        in.readInt();
        const QString name = in.readString();
        // Tells only whether the name is taken; the length limits are applied by the registration
        // form.
        send(c, PayloadBuilder(Move::s_signupIsFree_username).boolean(!byUser(name)).str(name).payload());
        return true;
    }
    case Move::c_signupIsFree_nickname: {
        in.readInt();
        const QString name = in.readString();
        bool free = true;
        for (const Account& a : m_accounts)
            free = free && a.login.nickname.compare(name, Qt::CaseInsensitive) != 0;
        send(c, PayloadBuilder(Move::s_signupIsFree_nickname).boolean(free).str(name).payload());
        return true;
    }
    case Move::c_getMyAccount: {
        Account* a = byId(loggedInId);
        if (!a)
            return true;
        const DevWallets::Wallet& w = m_wallets.of(a->login.playerID);
        PayloadBuilder p(Move::s_getMyAccount);
        p.str(a->login.nickname).str(a->login.user).str(a->avatar);
        // The number of currency rows that follow. It must be changed together with them, or the
        // ticket data after them is read from the wrong place.
        p.i32(3);
        p.i32(GameConstants::CHIPS).money(w.chips).money(0);
        p.i32(GameConstants::GOLD).money(w.gold).money(0);
        p.i32(GameConstants::RUBIES).money(w.rubies).money(0);
        m_tickets.writeAccount(p, a->login.playerID);
        send(c, p.payload());
        return true;
    }
    case Move::c_account_passwordChange: {
        in.readInt();
        const QString oldPassword = in.readString();
        const QString newPassword = in.readString();
        const QString repeated = in.readString();
        Account* a = byId(loggedInId);
        qint32 error = 0;
        // A wrong old password, or no login, is reported as 2 before the new ones are compared; 1
        // means the two new ones differ, and 0 that the change is made.
        if (!a || a->login.password != oldPassword)
            error = 2;
        else if (newPassword != repeated)
            error = 1;
        else
            a->login.password = newPassword;
        send(c, PayloadBuilder(Move::s_account_passwordChange).boolean(error == 0).i32(error).payload());
        return true;
    }
    case Move::c_saveSettings: {
        in.readInt();
        const bool sound = in.readInt() == 1;
        if (Account* a = byId(loggedInId))
            a->sound = sound;
        return true;
    }
    case Move::c_settings: {
        in.readInt();
        if (Account* a = byId(loggedInId))
            send(c, PayloadBuilder(Move::s_settings).i32(1).boolean(a->sound).payload());
        return true;
    }
    // Nothing is left to do: the upload form has already stored the new address.
    case Move::c_avatarWasUpdated:
        return true;
    case Move::c_miniStats: {
        Account* a = byId(loggedInId);
        if (!a)
            return true;
        const DevWallets::Wallet& w = m_wallets.of(a->login.playerID);
        send(c, PayloadBuilder(Move::s_miniStats).money(w.chips).money(w.gold).str(a->login.nickname).str(a->avatar)
            .money(w.emeralds).money(w.rubies).payload());
        return true;
    }
    case Move::c_getTableBlindSettings:
        if (Account* a = byId(loggedInId)) {
            PayloadBuilder p(Move::s_tableBlindSettingsReply);
            for (bool b : a->blindSettings)
                p.boolean(b);
            send(c, p.payload());
        }
        return true;
    case Move::c_updateTableBlindGlobalSettings: {
        in.readInt();
        // All five flags are read before the account is touched, so a read that throws halfway
        // leaves the stored settings whole. The order is the one in which the query above writes
        // them.
        std::array<bool, 5> flags {};
        for (bool& b : flags)
            b = in.readBool();
        if (Account* a = byId(loggedInId))
            a->blindSettings = flags;
        return true;
    }
    case Move::c_leaderboard_currentMonth:
    case Move::c_leaderboard_lastMonth:
        sendLeaderboard(c, id == Move::c_leaderboard_currentMonth, byId(loggedInId), send);
        return true;
    default:
        return false;
    }
}

} // namespace felt::test
