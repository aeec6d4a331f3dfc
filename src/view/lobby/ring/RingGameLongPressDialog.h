/*
 * Declares a dialog whose data arrives in two steps, each with its own signal. The table's
 * identity comes from setup() and is announced by setupChanged(); the figures come from the
 * server's reply and are announced by loaded(). QML should therefore treat the figures as defaults
 * until loaded() has fired.
 */
#pragma once

#include "events/LobbyEventDispatcher.h"
#include "view/dialog/PopupLogic.h"

#include <QVariantList>

namespace felt {

struct RingGame_longPress_Response;

// The statistics and seated players of one ring table, asked once from the server;
// a room's host or sub-host may shut the table down from here.
class RingGameLongPressDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tableName READ tableName NOTIFY setupChanged)
    Q_PROPERTY(int tableID READ tableID NOTIFY setupChanged)
    Q_PROPERTY(bool isHost READ isHost NOTIFY setupChanged)
    Q_PROPERTY(QString averagePot MEMBER averagePot NOTIFY loaded)
    Q_PROPERTY(int plrsFlop MEMBER plrsFlop NOTIFY loaded)
    Q_PROPERTY(double handsPerHour MEMBER handsPerHour NOTIFY loaded)
    Q_PROPERTY(double playerTimeoutSeconds MEMBER playerTimeoutSeconds NOTIFY loaded)
    Q_PROPERTY(double playerTimeoutSeconds2 MEMBER playerTimeoutSeconds2 NOTIFY loaded)
    Q_PROPERTY(double rakePercentage MEMBER rakePercentage NOTIFY loaded)
    Q_PROPERTY(QString rakeCap MEMBER rakeCap NOTIFY loaded)
    Q_PROPERTY(QString currencyForBBJ MEMBER currencyForBBJ NOTIFY loaded)
    Q_PROPERTY(QString currencyString MEMBER currencyString NOTIFY loaded)
    Q_PROPERTY(QVariantList players MEMBER players NOTIFY loaded)
    Q_PROPERTY(int playersSeated MEMBER playersSeated NOTIFY loaded)
    Q_PROPERTY(bool isGPS MEMBER isGPS NOTIFY loaded)
public:
    explicit RingGameLongPressDialog(QObject* parent = nullptr);
    ~RingGameLongPressDialog() override;

    void setup(int roomTypeID, int roomID, int gameTypeID, int tableID, const QString& tableName, bool isHost);
    // Sends the request with the IDs stored by setup().
    void creationComplete() override;
    void onReply(const RingGame_longPress_Response& r);
    // The delete icon: asks, then shuts the table down.
    Q_INVOKABLE void deleteGame();
    // Takes the answer to the question deleteGame() asks; a no changes nothing.
    void confirmDelete(bool yes);

    QString tableName() const { return m_tableName; }
    int tableID() const { return m_tableID; }
    bool isHost() const { return m_isHost; }

    // These back the MEMBER properties. Assigning them from C++ emits nothing, so code that writes
    // them must emit loaded() afterwards, as onReply() does.
    QString averagePot;
    int plrsFlop = 0;
    double handsPerHour = 0;
    double playerTimeoutSeconds = 0;
    double playerTimeoutSeconds2 = 0;
    double rakePercentage = 0;
    // Already formatted text, empty when the reply carries a cap of 0.
    QString rakeCap;
    QString currencyForBBJ;
    QString currencyString;
    QVariantList players;
    // Set from the size of players, so the two must change together.
    int playersSeated = 0;
    bool isGPS = false;

signals:
    void setupChanged();
    void loaded();

private:
    // Placeholders until setup() stores the real IDs.
    int m_roomTypeID = 0, m_roomID = -1, m_gameTypeID = -1, m_tableID = -1;
    QString m_tableName;
    bool m_isHost = false;
    // Created in setup() and handed back to the dispatcher in the destructor.
    std::shared_ptr<GameSpecificListener> m_gameSpecificListener;
};

} // namespace felt
