/*
 * Declares the logic behind a QML form in which a host picks a card count and a prize tier and
 * sees the payouts for that pair. The two pickers hold indexes into fixed label lists and report
 * through one signal, while the gold text and the payout rows share another. The form asks for its
 * data when it opens, and input() hands its contents over as game creation rules input.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/dialogs/create/GameFormScreen.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

namespace felt {

// Forward declarations are enough for the shared_ptr members below; code that creates these
// objects or reads their fields needs the full types.
struct RoomSpecificListener;
struct SlotLotto_PayoutModel;

// The host's form that adds a lottery game: the gold per line and the payout
// table of the chosen card count and prize tier, the name and the bet range.
// Its replies are events of its own room only.
class PRAddSlotLottoGame : public GameFormScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString goldPerLineString READ goldPerLineString NOTIFY payoutsChanged)
    Q_PROPERTY(QStringList cardsNumLabels READ cardsNumLabels CONSTANT)
    Q_PROPERTY(QStringList tierLabels READ tierLabels CONSTANT)
    Q_PROPERTY(int cardsNumIndex READ cardsNumIndex WRITE setCardsNumIndex NOTIFY pickersChanged)
    Q_PROPERTY(int tierIndex READ tierIndex WRITE setTierIndex NOTIFY pickersChanged)
    Q_PROPERTY(QVariantList payoutListSelected READ payoutListSelected NOTIFY payoutsChanged)
public:
    explicit PRAddSlotLottoGame(QObject* parent = nullptr);
    ~PRAddSlotLottoGame() override;

    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName);
    // Built from the room type and the room id together, so forms of two rooms get different tags.
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }

    void dispose() override;

    Q_INVOKABLE void add();

    QString goldPerLineString() const;
    static QStringList cardsNumLabels();
    static QStringList tierLabels();
    int cardsNumIndex() const { return m_cardsIndex; }
    void setCardsNumIndex(int i);
    int tierIndex() const { return m_tierIndex; }
    void setTierIndex(int i);
    QVariantList payoutListSelected() const;
    GameCreationRules::SlotLottoInput input() const;

signals:
    void pickersChanged();
    void payoutsChanged();

protected:
    void initialize() override;
    bool asksOnOpening() const override { return true; }
    void sendQuery(ServerConnection* c) override;

private:
    void rebuildPayouts();

    std::shared_ptr<RoomSpecificListener> m_roomListener;
    bool m_queried = false;
    double m_goldPerDraw = 0;
    QList<std::shared_ptr<SlotLotto_PayoutModel>> m_prizePayoutList;
    QList<std::shared_ptr<SlotLotto_PayoutModel>> m_payoutListSelected;
    // Both indexes start at -1, which is no position in a label list, so code that uses them must
    // allow for no pick.
    int m_cardsIndex = -1;
    int m_tierIndex = -1;
};

} // namespace felt
