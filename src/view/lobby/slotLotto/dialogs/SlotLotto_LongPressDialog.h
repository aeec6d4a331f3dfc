/*
 * Declares the logic behind the payout pop-up of one lottery game. It keeps both tables from a
 * single server reply and shows QML one at a time through payoutList, chosen by isHandBonus. All
 * its properties share the changed() signal, so each change of state has to end with that signal.
 */
#pragma once

#include "events/responses/SLOT_LOTTO_LONG_PRESS_Response.h"
#include "view/dialog/PopupLogic.h"

#include <QQuickItem>
#include <QVariantList>

namespace felt {

// Used only through a shared_ptr, so the full type is not needed here.
struct RoomSpecificListener;

// The payout tables of one lottery game, hand bonus or match, asked from the
// server when the dialog opens; its host may also shut the game down.
class SlotLotto_LongPressDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tableName READ tableName NOTIFY changed)
    Q_PROPERTY(bool isHost READ isHost NOTIFY changed)
    Q_PROPERTY(bool isHandBonus READ isHandBonus NOTIFY changed)
    // Rows on display: handValueLocalized, payoutString.
    Q_PROPERTY(QVariantList payoutList READ payoutList NOTIFY changed)
public:
    explicit SlotLotto_LongPressDialog(QObject* parent = nullptr);
    ~SlotLotto_LongPressDialog() override;

    static QQuickItem* open(qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID, const QString& tableName,
                            qint32 hostPlayerID);

    void setup(qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID, const QString& tableName,
               qint32 hostPlayerID);
    Q_INVOKABLE void creationComplete() override;
    void lobbyEvent_SLOT_LOTTO_LONG_PRESS(const SLOT_LOTTO_LONG_PRESS_Response& r);
    Q_INVOKABLE void showHandBonus();
    Q_INVOKABLE void showMatch();
    Q_INVOKABLE void deleteButton();
    void close() override;

    QString tableName() const { return m_tableName; }
    bool isHost() const { return m_isHost; }
    bool isHandBonus() const { return m_isHandBonus; }
    QVariantList payoutList() const;

    // slotLottoGameID also filters replies: one that carries another id is dropped.
    qint32 roomTypeID = 0, roomID = -1, slotLottoGameID = -1;
    // Filled together by the reply and empty before it. Entries may be null; payoutList() skips
    // those.
    QList<std::shared_ptr<SlotLotto_PayoutModel>> handBonusList, matchList;

signals:
    void changed();

private:
    void dispose();

    std::shared_ptr<RoomSpecificListener> m_roomListener;
    QString m_tableName;
    bool m_isHost = false;
    bool m_isHandBonus = true;
    // Goes from false to true once and never back, so a closed dialog cannot be used again.
    bool m_done = false;
};

} // namespace felt
