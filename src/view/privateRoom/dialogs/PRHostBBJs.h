/*
 * Gives QML the jackpot rows of a room, the values of the selected jackpot and the actions on
 * them. The properties fall into three groups, each with its own signal: identity with
 * setupChanged, rows with bbjsChanged and selection with selectedChanged. A bound view sees a
 * changed field only once its group's signal is emitted, so code that writes such a field has to
 * emit it as well.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

// A forward declaration is enough because the jackpots are held here only through shared_ptr; code
// that reads their fields needs the full type.
struct BadbeatJackpot;

// The host's list of a room's bad-beat jackpots: the list, the definition of the
// tapped one, switching it live or not live, and the form that adds one.
class PRHostBBJs : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY setupChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    Q_PROPERTY(QVariantList bbjs READ bbjs NOTIFY bbjsChanged)
    Q_PROPERTY(int selectedBBJ_id READ selectedId NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedBBJ_name READ selectedName NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedBBJ_description READ selectedDescription NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedBBJ_currentBBJAmount READ selectedAmount NOTIFY selectedChanged)
    Q_PROPERTY(bool selectedBBJ_isRenew READ selectedIsRenew NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedBBJ_minCardsToWin READ selectedMinCards NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedBBJ_loserPercentage READ selectedLoser NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedBBJ_winnerPercentage READ selectedWinner NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedBBJ_tableSharePercentage READ selectedTableShare NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedBBJ_reseedPercentage READ selectedReseed NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedBBJ_gameTypeIDsString READ selectedGameTypes NOTIFY selectedChanged)
    Q_PROPERTY(bool selectedBBJ_isLive READ selectedIsLive NOTIFY selectedChanged)
public:
    explicit PRHostBBJs(QObject* parent = nullptr);
    ~PRHostBBJs() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString groupName() const override { return getGroupName(m_roomTypeID); }

    // Has to come before load(), which sends the room type and id stored here, and before replies
    // can be matched to the room.
    void setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort);
    void creationComplete() override;

    Q_INVOKABLE void load();
    Q_INVOKABLE void refreshCallback() { load(); }
    Q_INVOKABLE void tapRow(int index);
    Q_INVOKABLE void backToList();
    // This and unLive() act on the jackpot tapped last, and do nothing while none has been tapped.
    Q_INVOKABLE void makeLive() { sendLive(true); }
    Q_INVOKABLE void unLive() { sendLive(false); }
    Q_INVOKABLE void addBBJ();

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    QString title() const;
    QVariantList bbjs() const;
    int selectedId() const { return m_selectedId; }
    // This getter and those down to selectedGameTypes() read fixed slots that tapRow() fills. They
    // return empty texts before the first tap.
    QString selectedName() const { return m_selected[0]; }
    QString selectedDescription() const { return m_selected[1]; }
    QString selectedAmount() const { return m_selected[2]; }
    QString selectedMinCards() const { return m_selected[3]; }
    QString selectedLoser() const { return m_selected[4]; }
    QString selectedWinner() const { return m_selected[5]; }
    QString selectedTableShare() const { return m_selected[6]; }
    QString selectedReseed() const { return m_selected[7]; }
    QString selectedGameTypes() const { return m_selected[8]; }
    bool selectedIsRenew() const { return m_selectedIsRenew; }
    bool selectedIsLive() const { return m_selectedIsLive; }

signals:
    void setupChanged();
    void bbjsChanged();
    void selectedChanged();

protected:
    // Binds the replies; until it has run, an answer to load() finds no handler and the list stays
    // empty.
    void initialize() override;

private:
    void sendLive(bool isLive);

    int m_roomTypeID = 2;
    int m_roomID = -1;
    QString m_roomName;
    // Not used by this screen itself, only handed on to the form that adds a jackpot.
    QString m_ipPort;
    // Holds no null pointers: the reply handler filters them out, and any other code that fills
    // the list has to do the same.
    QList<std::shared_ptr<BadbeatJackpot>> m_bbjs;
    int m_selectedId = -1;
    // Slots 0 to 8, already formatted for display. They are copies, so a reload that clears m_bbjs
    // leaves them as they were. Another text needs a larger array, a line in tapRow() and a
    // getter.
    QString m_selected[9];
    bool m_selectedIsRenew = false;
    bool m_selectedIsLive = false;
};

} // namespace felt
