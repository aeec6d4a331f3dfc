#pragma once

#include "view/helpers/screenManager/ScreenLogic.h"

#include <QList>
#include <QVariantList>

#include <memory>

namespace felt {

struct SatelliteTicketModel;
struct T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel;

// What the ticket-kind screen and the player's ticket screen share: the ids, the summary
// texts, the two tournament lists, the tab bar over the groups and the rule that opens a
// listed tournament.
class SatelliteTicketScreenBase : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY setupChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(int satelliteTicketID READ satelliteTicketID NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString ticketName MEMBER ticketName NOTIFY fieldsChanged)
    Q_PROPERTY(QString ticketDescription MEMBER ticketDescription NOTIFY fieldsChanged)
    Q_PROPERTY(QString dateCreatedString MEMBER dateCreatedString NOTIFY fieldsChanged)
    Q_PROPERTY(QString expiresString MEMBER expiresString NOTIFY fieldsChanged)
    Q_PROPERTY(QString exchangeString MEMBER exchangeString NOTIFY fieldsChanged)
    Q_PROPERTY(bool isExchangeable MEMBER isExchangeable NOTIFY fieldsChanged)
    // Rows of the two lists: id, type, game, state, entries, starts, name.
    Q_PROPERTY(QVariantList useRows READ useRows NOTIFY listsChanged)
    Q_PROPERTY(QVariantList awardRows READ awardRows NOTIFY listsChanged)
    // Tabs: label (the key every decision takes) and tag (its translation).
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int selectedTabIndex READ selectedTabIndex NOTIFY selectedTabChanged)
    Q_PROPERTY(bool footerInstalled READ footerInstalled NOTIFY tabsChanged)
public:
    using Tourneys = QList<std::shared_ptr<T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel>>;

    explicit SatelliteTicketScreenBase(QObject* parent = nullptr);
    ~SatelliteTicketScreenBase() override;

    // The six texts of a tournament row (empty for none).
    static QVariantMap rowTexts(const T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel* row);
    // "TicketExchange" with the amount and currency, or "TicketNotExchange".
    static QString exchangeText(const SatelliteTicketModel& kind);
    // Opens a listed tournament by its state, in the given room; alerts when it cannot.
    static void viewTournament(qint32 roomTypeID, qint32 roomID,
        const T_TourneysWSatelliteTicketAsEntranceOrPrizeTypeModel& row);

    void creationComplete() override;

    Q_INVOKABLE virtual void load() = 0;
    Q_INVOKABLE void tabBar_changeHandler(int index);
    // A tapped row of the "use" (0) or "award" (1) list.
    Q_INVOKABLE void rowTriggered(int list, int row);
    Q_INVOKABLE void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    int satelliteTicketID() const { return m_satelliteTicketID; }
    virtual QString title() const = 0;
    QVariantList useRows() const { return rowsOf(m_use); }
    QVariantList awardRows() const { return rowsOf(m_award); }
    const Tourneys& tourneysThatUseThisTicket() const { return m_use; }
    const Tourneys& tourneysThatAwardThisTicket() const { return m_award; }
    QVariantList tabs() const;
    int selectedTabIndex() const { return m_selectedTab; }
    bool footerInstalled() const { return m_footerInstalled; }

    QString ticketName, ticketDescription, dateCreatedString, expiresString, exchangeString;
    bool isExchangeable = false;

signals:
    void setupChanged();
    void titleChanged();
    void fieldsChanged();
    void listsChanged();
    void tabsChanged();
    // Apart from the tabs: a tab bar's buttons are not made again when only the choice moves.
    void selectedTabChanged();

protected:
    // Every state but "loading" installs the tab bar on its first tab when it is not installed.
    void showState(const QString& state);
    void setLists(const Tourneys& use, const Tourneys& award);
    void setIds(qint32 roomTypeID, qint32 roomID, qint32 satelliteTicketID);
    void languageChanged() override;

private:
    static QVariantList rowsOf(const Tourneys& list);
    qint32 m_roomTypeID = -1;
    qint32 m_roomID = -1;
    qint32 m_satelliteTicketID = -1;
    Tourneys m_use;
    Tourneys m_award;
    int m_selectedTab = 0;
    bool m_footerInstalled = false;
    bool m_created = false;
};

} // namespace felt
