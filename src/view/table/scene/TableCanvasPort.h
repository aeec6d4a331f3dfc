#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace felt {

struct SeatModel;

// What the table drawing needs of a table canvas: its design points and its
// elements. Elements are objects with the properties x, y, alpha and visible
// (design pixels), so the animator can move them and the look can bind to them.
class TableCanvasPort {
public:
    virtual ~TableCanvasPort() = default;

    virtual int seatViews() const = 0;
    virtual int potSpots() const = 0;
    virtual QPointF communityCardPoint(int index) const = 0;
    virtual QPointF seatCardPoint(int seatView, int slot, int numberOfCards) const = 0;
    virtual QPointF betPoint(int seatView) const = 0;
    virtual QPointF potPoint(int potIndex) const = 0;
    virtual QPointF dealerButtonPoint(int seatView) const = 0;

    virtual QObject* communityCard(int index) const = 0;
    virtual QObject* holeCard(int seatView, int slot) const = 0;
    virtual QObject* bet(int seatView) const = 0;
    virtual QObject* pot(int potIndex) const = 0;
    virtual QObject* dealerButton() const = 0;

    // A card value outside 0..51 keeps the card's previous face.
    virtual void cardFaceUp(QObject* card, int value) = 0;
    virtual void cardFaceDown(QObject* card) = 0;
    virtual void cardHighlight(QObject* card, bool on) = 0;
    virtual bool isCardHighlighted(QObject* card) const = 0;

    // Draws the amount horizontally centred on the point, top edge at it; 0
    // leaves the box empty.
    virtual void chipsDraw(QObject* chips, double amount, QPointF point) = 0;
    virtual double chipsAmount(QObject* chips) const = 0;
    virtual QSizeF chipsSize(QObject* chips) const = 0;
    // A flying chips box inside the table; removeTempChips destroys it.
    virtual QObject* createTempChips(bool withBackground) = 0;
    virtual void removeTempChips(QObject* chips) = 0;

    virtual void seatDraw(int seatView, const SeatModel& seat, bool showJoinButton, double timingDivisor) = 0;
    virtual void seatSetAction(int seatView, int actionID) = 0;
    // 0 stops the seat's turn bar.
    virtual void seatProgressTimer(int seatView, int seconds, bool isFirstHurryUp) = 0;
};

} // namespace felt
