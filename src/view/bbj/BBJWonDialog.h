#pragma once

#include "view/dialog/PopupLogic.h"

#include "view/helpers/RecordList.h"

#include <QList>

#include <memory>

namespace felt {

struct BadbeatJackPotWon;
struct SeatWon;

// The award rows of one jackpot hit, in the server's order.
class BBJSeatsWonList : public RecordList<SeatWon> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { NicknameRole = Qt::UserRole + 1, TypeRole, TypeStringRole, AmountStringRole, HandLabelStringRole };
    using RecordList::RecordList;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The jackpot-hit pop-up of a table: the jackpot, the losing and winning
// hands (or the tied losers) and one row per award. One dialog per hit.
class BBJWonDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY setupChanged)
    Q_PROPERTY(double currentBBJAmount MEMBER m_currentBBJAmount NOTIFY setupChanged)
    Q_PROPERTY(QString losingNickname MEMBER m_losingNickname NOTIFY setupChanged)
    Q_PROPERTY(QString winningHandString MEMBER m_winningHandString NOTIFY setupChanged)
    Q_PROPERTY(QString losingHandString MEMBER m_losingHandString NOTIFY setupChanged)
    Q_PROPERTY(QString winningCards MEMBER m_winningCards NOTIFY setupChanged)
    Q_PROPERTY(QString losingCards MEMBER m_losingCards NOTIFY setupChanged)
    Q_PROPERTY(bool isPlayersTied MEMBER m_isPlayersTied NOTIFY setupChanged)
    Q_PROPERTY(QString tieString MEMBER m_tieString NOTIFY setupChanged)
    Q_PROPERTY(BBJSeatsWonList* seatsWonListCollection READ seatsWonListCollection CONSTANT)
public:
    static constexpr int WIDTH = 420;
    static constexpr int HEIGHT = 280;

    explicit BBJWonDialog(QObject* parent = nullptr);

    // Creates a new dialog for the hit and adds it as a modal, centred pop-up.
    static QQuickItem* open(const std::shared_ptr<BadbeatJackPotWon>& won);

    void setup(const std::shared_ptr<BadbeatJackPotWon>& won);

    BBJSeatsWonList* seatsWonListCollection() { return &m_list; }
    std::shared_ptr<BadbeatJackPotWon> bbjWonModel() const { return m_bbjWonModel; }
    QString losingNickname() const { return m_losingNickname; }
    QString winningHandString() const { return m_winningHandString; }
    QString losingHandString() const { return m_losingHandString; }
    bool isPlayersTied() const { return m_isPlayersTied; }
    QString tieString() const { return m_tieString; }
    QString title() const { return m_title; }

signals:
    void setupChanged();

private:
    std::shared_ptr<BadbeatJackPotWon> m_bbjWonModel;
    QString m_title;
    double m_currentBBJAmount = 0;
    QString m_losingNickname, m_winningHandString, m_losingHandString, m_winningCards, m_losingCards;
    bool m_isPlayersTied = false;
    QString m_tieString;
    BBJSeatsWonList m_list;
};

} // namespace felt
