#pragma once

#include "view/table/TableConfig.h"
#include "view/table/FeltSprite.h"
#include "view/table/cards/Card.h"
#include "view/table/chips/Chips.h"
#include "view/table/seat/Seat.h"

#include <QJSValue>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVariantList>

#include <functional>

namespace felt {

// The dealer button: a 23 x 20 sprite.
class DealerButton : public FeltSprite {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the table canvas")
public:
    explicit DealerButton(QObject* parent = nullptr);
};

// The drawing surface of one table: every part of a table created once on the
// 892 x 485 design area, scaled uniformly into the space the screen gives it,
// then cut down to the seats and pots a table of its size uses. After the
// build it draws nothing by itself: the screens position, show, hide and
// animate its parts from the table model.
class PokerTableContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isInit READ isInit WRITE setIsInit NOTIFY configChanged)
    Q_PROPERTY(int maxTablePlayers READ maxTablePlayers NOTIFY configChanged)
    Q_PROPERTY(int numberOfCardsDealtIn READ numberOfCardsDealtIn NOTIFY configChanged)
    Q_PROPERTY(bool isBuilt READ isBuilt NOTIFY built)
    Q_PROPERTY(double scale READ scale NOTIFY built)
    Q_PROPERTY(QList<QObject*> communityCards READ communityCardObjects CONSTANT)
    Q_PROPERTY(QList<QObject*> seats READ seatObjects NOTIFY partsChanged)
    Q_PROPERTY(QList<QObject*> chips READ chipObjects NOTIFY partsChanged)
    Q_PROPERTY(QList<QObject*> pots READ potObjects NOTIFY partsChanged)
    Q_PROPERTY(QList<QObject*> holeCards READ holeCardObjects NOTIFY partsChanged)
    Q_PROPERTY(QObject* dealerButton READ dealerButtonObject CONSTANT)
    Q_PROPERTY(QObject* fastPokerHeroSeat READ heroSeatObject NOTIFY partsChanged)
public:
    explicit PokerTableContainer(QObject* parent = nullptr);
    ~PokerTableContainer() override;

    using Callback = std::function<void()>;
    // Seat count (2..10), hole cards per player (2 or 4) and the completion
    // callback; after the build the callback runs at once.
    void setup(int maxTablePlayers, int numberOfCardsDealtIn, Callback completed);
    Q_INVOKABLE void setup(int maxTablePlayers, int numberOfCardsDealtIn, const QJSValue& completed);

    // The look calls it once, when it has its size: positions every part,
    // scales, applies the masks (with isInit) and completes.
    Q_INVOKABLE void build(double width, double height);
    Q_INVOKABLE void TEST_resizeAndScaleTable(double width, double height) { resizeAndScaleTable(width, height); }
    // The look's size changed (a resize, a rotation): the table fits it again.
    Q_INVOKABLE void resized(double width, double height)
    {
        // A look not laid out yet has no room to fit into.
        if (m_built && width > TableConfig::MARGIN && height > TableConfig::MARGIN)
            resizeAndScaleTable(width, height);
    }
    Q_INVOKABLE void printSeats() const {}

    const TableConfig& positions() const { return m_config; }
    Card* cc1() const { return m_community.value(0); }
    Card* cc2() const { return m_community.value(1); }
    Card* cc3() const { return m_community.value(2); }
    Card* cc4() const { return m_community.value(3); }
    Card* cc5() const { return m_community.value(4); }
    const QList<Card*>& communityCards() const { return m_community; }
    DealerButton* dealerButton() const { return m_dealerButton; }
    const QList<Chips*>& pots() const { return m_pots; }
    const QList<Chips*>& chips() const { return m_chips; }
    const QList<Seat*>& seats() const { return m_seats; }
    const QList<Card*>& playerCards1() const { return m_cards[0]; }
    const QList<Card*>& playerCards2() const { return m_cards[1]; }
    const QList<Card*>& playerCards3() const { return m_cards[2]; }
    const QList<Card*>& playerCards4() const { return m_cards[3]; }
    // Hole card k (0..3) of a seat index, or null.
    Q_INVOKABLE felt::Card* playerCard(int seatIndex, int card) const;
    Q_INVOKABLE felt::Seat* seatAt(int seatIndex) const { return m_seats.value(seatIndex); }
    Q_INVOKABLE felt::Chips* betAt(int seatIndex) const { return m_chips.value(seatIndex); }
    Q_INVOKABLE felt::Chips* potAt(int potIndex) const { return m_pots.value(potIndex); }
    Seat* fastPokerHeroSeat() const { return m_heroSeat; }
    // What a seat index covers on the design area: its panel and the spots of
    // its hole cards; an empty rect for an index the table doesn't use.
    Q_INVOKABLE QRectF seatArea(int seatIndex) const;
    // What the hero's bet panel keeps clear of while it is over the felt, in
    // design pixels: the panels and cards of the other seated players, the
    // bets and pots on show and the board.
    Q_INVOKABLE QVariantList keepClearAreas(int heroSeatIndex) const;

    // A flying chips box (label on top, centred, hanging from its point),
    // owned by the caller.
    Chips* createChips(bool isDrawPotLabel = false, bool isDrawBackgroundSkin = false) const;
    template <class T>
    static void makeArrayVisibleInvisible(const QList<T*>& list, bool visible)
    {
        for (T* o : list)
            if (o)
                o->setVisible(visible);
    }
    template <class T>
    static void makeArrayInvisible(const QList<T*>& list) { makeArrayVisibleInvisible(list, false); }

    bool isInit() const { return m_isInit; }
    void setIsInit(bool v) { if (v != m_isInit) { m_isInit = v; emit configChanged(); } }
    int maxTablePlayers() const { return m_maxPlayers; }
    int numberOfCardsDealtIn() const { return m_numCards; }
    bool isBuilt() const { return m_built; }
    double scale() const { return m_scale; }

    QList<QObject*> communityCardObjects() const;
    QList<QObject*> seatObjects() const;
    QList<QObject*> chipObjects() const;
    QList<QObject*> potObjects() const;
    QList<QObject*> holeCardObjects() const;
    QObject* dealerButtonObject() const { return m_dealerButton; }
    QObject* heroSeatObject() const { return m_heroSeat; }

signals:
    void configChanged();
    void partsChanged();
    void built();
    // A seat's join button, by the seat's index among `seats`.
    void joinSeatButtonClick(int seatIndex);

protected:
    virtual void addTableComponents();
    void resizeAndScaleTable(double width, double height);
    void positionHoleCards();
    void applyMasks();

    TableConfig m_config = TableConfig::getTableConfig();
    QList<Card*> m_community;
    DealerButton* m_dealerButton = nullptr;
    QList<Chips*> m_pots;
    QList<Chips*> m_chips;
    QList<Card*> m_cards[4];
    QList<Seat*> m_seats;
    Seat* m_heroSeat = nullptr;
    bool m_isInit = false;
    int m_maxPlayers = 10;
    int m_numCards = 4;
    Callback m_callback;
    bool m_built = false;
    double m_scale = 1;
};

} // namespace felt
