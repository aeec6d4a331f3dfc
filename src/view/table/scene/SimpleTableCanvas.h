/*
 * Declares a table canvas that serves two sides. The scene uses the TableCanvasPort functions to
 * place and change elements, and QML reads the same sprites as object lists through the
 * properties. partsChanged tells QML that setup() has replaced the sprites for seats, cards and
 * bets, and tempsChanged that a flying chips box came or went. The lists for the board and the
 * pots are constant, because the constructor fills them once.
 */
#pragma once

#include "view/table/scene/SceneSprite.h"
#include "view/table/scene/TableCanvasPort.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// A plain table canvas on the 892 x 485 design area: seats on an oval, five
// board spots, bet and pot spots and a dealer button, each element a
// SceneSprite that the look draws.
class SimpleTableCanvas : public QObject, public TableCanvasPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the table screens")
    Q_PROPERTY(QList<QObject*> communityCards READ communityCardObjects CONSTANT)
    Q_PROPERTY(QList<QObject*> holeCards READ holeCardObjects NOTIFY partsChanged)
    Q_PROPERTY(QList<QObject*> seats READ seatObjects NOTIFY partsChanged)
    Q_PROPERTY(QList<QObject*> bets READ betObjects NOTIFY partsChanged)
    Q_PROPERTY(QList<QObject*> pots READ potObjects CONSTANT)
    Q_PROPERTY(QList<QObject*> temps READ tempObjects NOTIFY tempsChanged)
    Q_PROPERTY(QObject* dealerButtonSprite READ dealerButton CONSTANT)
public:
    static constexpr double WIDTH = 892;
    static constexpr double HEIGHT = 485;
    // Spot 0 stands above the board, the other eight in a row below it.
    static constexpr int POT_SPOTS = 9;

    explicit SimpleTableCanvas(QObject* parent = nullptr);
    // Builds the seats of a table of that size (2..10).
    void setup(int maxTablePlayers);

    // Is 0 until setup() has run, so loops over the seat views then do nothing.
    int seatViews() const override { return int(m_seats.size()); }
    int potSpots() const override { return POT_SPOTS; }
    QPointF communityCardPoint(int index) const override;
    QPointF seatCardPoint(int seatView, int slot, int numberOfCards) const override;
    QPointF betPoint(int seatView) const override;
    QPointF potPoint(int potIndex) const override;
    QPointF dealerButtonPoint(int seatView) const override;
    QPointF seatPoint(int seatView) const;

    // QList::value() gives null for an index outside the list, so callers have to expect a null
    // element.
    QObject* communityCard(int index) const override { return m_community.value(index); }
    // The cards lie in one flat list, four to a seat: seat 3, slot 2 is entry 14. The slot must be
    // 0 to 3, since seat 0 with slot 4 would give the first card of seat 1.
    QObject* holeCard(int seatView, int slot) const override { return m_holeCards.value(seatView * 4 + slot); }
    QObject* bet(int seatView) const override { return m_bets.value(seatView); }
    QObject* pot(int potIndex) const override { return m_pots.value(potIndex); }
    QObject* dealerButton() const override { return m_dealer; }
    Q_INVOKABLE QObject* seat(int seatView) const { return m_seats.value(seatView); }

    void cardFaceUp(QObject* card, int value) override;
    void cardFaceDown(QObject* card) override;
    void cardHighlight(QObject* card, bool on) override;
    bool isCardHighlighted(QObject* card) const override;
    void chipsDraw(QObject* chips, double amount, QPointF point) override;
    double chipsAmount(QObject* chips) const override;
    QSizeF chipsSize(QObject* chips) const override;
    QObject* createTempChips(bool withBackground) override;
    void removeTempChips(QObject* chips) override;
    void seatDraw(int seatView, const SeatModel& seat, bool showJoinButton, double timingDivisor) override;
    void seatSetAction(int seatView, int actionID) override;
    void seatProgressTimer(int seatView, int seconds, bool isFirstHurryUp) override;

    QList<QObject*> communityCardObjects() const { return asObjects(m_community); }
    QList<QObject*> holeCardObjects() const { return asObjects(m_holeCards); }
    QList<QObject*> seatObjects() const { return asObjects(m_seats); }
    QList<QObject*> betObjects() const { return asObjects(m_bets); }
    QList<QObject*> potObjects() const { return asObjects(m_pots); }
    QList<QObject*> tempObjects() const { return asObjects(m_temps); }
    // The seat's last action badge (-1 none).
    int actionOf(int seatView) const { return m_actions.value(seatView, -1); }

signals:
    void partsChanged();
    void tempsChanged();
    // A seat's join button was pressed.
    void joinSeatClicked(int seatView);

public:
    // Called from QML; it only passes the seat view on as a signal.
    Q_INVOKABLE void joinButtonClicked(int seatView) { emit joinSeatClicked(seatView); }

private:
    // Gives null for a null pointer and for an object of another class, which the drawing
    // functions use as their test.
    static SceneSprite* sprite(QObject* o) { return qobject_cast<SceneSprite*>(o); }
    template <class T>
    static QList<QObject*> asObjects(const QList<T*>& list)
    {
        // A list of sprite pointers is a different type from a list of QObject pointers, so each
        // read builds a new list.
        QList<QObject*> out;
        out.reserve(list.size());
        for (T* o : list)
            out << o;
        return out;
    }
    // The sprites in these lists are children of the canvas, which destroys those still left when
    // it goes.
    QList<SceneSprite*> m_community;
    QList<SceneSprite*> m_holeCards;
    QList<SceneSprite*> m_seats;
    QList<SceneSprite*> m_bets;
    QList<SceneSprite*> m_pots;
    QList<SceneSprite*> m_temps;
    // One entry for each seat view, set back to -1 by setup().
    QList<int> m_actions;
    SceneSprite* m_dealer = nullptr;
    // The number of seats that seatPoint() spreads around the oval; 0 before setup().
    int m_count = 0;
};

} // namespace felt
