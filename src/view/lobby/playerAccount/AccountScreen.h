/*
 * Declares the account page's logic, with read-only properties fed by the account reply and
 * invokable actions for its buttons. Account data and the notification flag change separately,
 * each with its own signal. The currency and ticket lists are plain C++ getters that QML does not
 * see as properties.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

#include <memory>

namespace felt {

struct CurrencyModel;
struct SatelliteTicketPlayerWithParentTicketModel;

// The player's own page: avatar, nickname and user name from one account
// query, and the way to the language, password, tickets, settings, table
// defaults and (while denied) notification settings.
class AccountScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname READ nickname NOTIFY accountChanged)
    Q_PROPERTY(QString username READ username NOTIFY accountChanged)
    // The reply's avatar address, "" when none.
    Q_PROPERTY(QString avatar READ avatar NOTIFY accountChanged)
    Q_PROPERTY(int replies READ replies NOTIFY accountChanged)
    Q_PROPERTY(bool isNotificationsOff READ isNotificationsOff NOTIFY notificationsChanged)
public:
    explicit AccountScreen(QObject* parent = nullptr);
    ~AccountScreen() override;

    static QString getTag() { return QStringLiteral("AccountScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::ACCOUNT; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    QString nickname() const { return m_nickname; }
    QString username() const { return m_username; }
    QString avatar() const { return m_avatar; }
    // Counts the replies taken in. It changes even when a reply repeats the same nickname and
    // avatar, so a binding on it notices every refresh.
    int replies() const { return m_replies; }
    bool isNotificationsOff() const { return m_isNotificationsOff; }
    // Returns a reference to the member, whose contents the next reply replaces. Copy the list to
    // keep it past that.
    const QList<std::shared_ptr<CurrencyModel>>& currenciesList() const { return m_currencies; }
    const QList<std::shared_ptr<SatelliteTicketPlayerWithParentTicketModel>>& satelliteTicketsList() const
    {
        return m_tickets;
    }

    void creationComplete() override;
    // May be called again to refresh. It does nothing once the screen is disposed.
    Q_INVOKABLE void load();
    Q_INVOKABLE void updateLanguage();
    Q_INVOKABLE void updatePassword();
    Q_INVOKABLE void satelliteTickets();
    Q_INVOKABLE void settings();
    Q_INVOKABLE void tableSettings();
    Q_INVOKABLE void notifications();
    Q_INVOKABLE void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();

signals:
    void accountChanged();
    void notificationsChanged();

protected:
    void initialize() override;

private:
    // Compares the current permission with the stored flag and emits notificationsChanged only
    // when they differ.
    void readNotifications();
    QString m_nickname;
    QString m_username;
    QString m_avatar;
    int m_replies = 0;
    // Starts as denied and is corrected by the first read in initialize().
    bool m_isNotificationsOff = true;
    QList<std::shared_ptr<CurrencyModel>> m_currencies;
    QList<std::shared_ptr<SatelliteTicketPlayerWithParentTicketModel>> m_tickets;
};

} // namespace felt
