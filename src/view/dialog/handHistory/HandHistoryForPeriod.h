/*
 * Declares a list model of hands and the screen logic that owns it. The date setters feed the view
 * button, whose handler starts a search; the lobby event handler takes the reply and fills the
 * list. Choosing a row sets the index, text and caption, which share selectionChanged, while the
 * loaded text and list revision share loadedChanged. Code that changes a member behind a property
 * has to emit that property's signal, or QML keeps the old value.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

#include "view/helpers/RecordList.h"

#include <QDateTime>

#include <memory>

namespace felt {

struct HandHistoryModel;
struct HAND_HISTORY_FOR_PERIOD_Response;

// The hands of one reply, in the server's order.
class HandHistoryList : public RecordList<HandHistoryModel> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    // Numbering starts after Qt::UserRole to stay clear of Qt's built-in roles.
    enum Role { HandHistoryIDRole = Qt::UserRole + 1, DateStartedStringRole, PlayerCardsStringRole, CardsRole };
    using RecordList::RecordList;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The hands the player took part in within a chosen period in one room, and the
// text of any one of them.
class HandHistoryForPeriod : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(HandHistoryList* handsListCollection READ handsListCollection CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString loadedString READ loadedString NOTIFY loadedChanged)
    Q_PROPERTY(QString handHistoryText READ handHistoryText NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedHandCaption READ selectedHandCaption NOTIFY selectionChanged)
    Q_PROPERTY(bool viewHandsButtonEnabled READ viewHandsButtonEnabled NOTIFY datesChanged)
    Q_PROPERTY(bool noHandsCalloutVisible READ noHandsCalloutVisible NOTIFY calloutChanged)
    Q_PROPERTY(int listRevision READ listRevision NOTIFY loadedChanged)
public:
    explicit HandHistoryForPeriod(QObject* parent = nullptr);
    ~HandHistoryForPeriod() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName);
    // Depends on the ids from setup(); until then it is the tag for the default ids 1 and -1.
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString groupName() const override { return getGroupName(m_roomTypeID); }

    void setup(int roomTypeID, int roomID, const QString& roomName);

    // The date inputs' change notification: the chosen date, or an invalid one while none is chosen.
    Q_INVOKABLE void setStartDate(const QDateTime& date);
    // Only stores the date and announces it; the order of the two dates is not compared here.
    Q_INVOKABLE void setEndDate(const QDateTime& date);
    Q_INVOKABLE void viewHandsButton_triggeredHandler();
    // Takes a row of the current list, not a hand id.
    Q_INVOKABLE void handsList_triggeredHandler(int row);
    Q_INVOKABLE void backToList();
    Q_INVOKABLE void closeCallout();
    Q_INVOKABLE void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();

    void lobbyEvent_HAND_HISTORY_FOR_PERIOD(const std::shared_ptr<HAND_HISTORY_FOR_PERIOD_Response>& reply);

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    QString roomName() const { return m_roomName; }
    // Points at a member, so the screen keeps ownership and the pointer is valid only as long as
    // the screen. The address does not change, which is why the property can be CONSTANT while the
    // contents are replaced.
    HandHistoryList* handsListCollection() { return &m_hands; }
    int selectedIndex() const { return m_selected; }
    QString loadedString() const { return m_loadedString; }
    QString handHistoryText() const { return m_handHistoryText; }
    // The chosen hand's number and start, above its text.
    QString selectedHandCaption() const;
    // Tests that both dates are valid, not their order. With an end before the start the button is
    // enabled, and periodRange() rejects the pair on the press.
    bool viewHandsButtonEnabled() const { return m_start.isValid() && m_end.isValid(); }
    bool noHandsCalloutVisible() const { return m_callout; }
    int listRevision() const { return m_listRevision; }

signals:
    void setupChanged();
    void selectionChanged();
    void loadedChanged();
    void datesChanged();
    void calloutChanged();

protected:
    void initialize() override;

private:
    int m_roomTypeID = 1;
    int m_roomID = -1;
    QString m_roomName;
    QDateTime m_start, m_end;
    HandHistoryList m_hands;
    // -1 means no hand is selected; each accepted reply sets it back to that.
    int m_selected = -1;
    QString m_loadedString;
    // A copy of the selected hand's text, taken when the row is picked. It has to be cleared
    // together with m_selected.
    QString m_handHistoryText;
    bool m_callout = false;
    // Goes up by one per accepted reply, giving the view a value that differs even when two lists
    // have the same length.
    int m_listRevision = 0;
};

} // namespace felt
