/*
 * Declares the TableCanvasPort that works on a PokerTableContainer. Drawing code asks it for
 * design points and elements, then hands those elements back as plain QObject pointers to have
 * cards turned, amounts drawn or seats updated. Flying chips boxes have a list of their own beside
 * the container, together with a callback slot that the owner can fill.
 */
#pragma once

#include "view/table/scene/TableCanvasPort.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace felt {

class PokerTableContainer;
class Chips;

// The table drawing on the shared table canvas: its geometry, cards, chips,
// seat panels and dealer button. Flying chips boxes are kept here and listed
// for the look (tempChips).
class FeltCanvasPort : public TableCanvasPort {
public:
    explicit FeltCanvasPort(PokerTableContainer* canvas);
    ~FeltCanvasPort() override;

    // Seat arguments here are view positions on the screen, not table seat numbers; TableScene
    // converts a seat before it calls.
    int seatViews() const override;
    int potSpots() const override;
    QPointF communityCardPoint(int index) const override;
    QPointF seatCardPoint(int seatView, int slot, int numberOfCards) const override;
    QPointF betPoint(int seatView) const override;
    QPointF potPoint(int potIndex) const override;
    QPointF dealerButtonPoint(int seatView) const override;

    QObject* communityCard(int index) const override;
    QObject* holeCard(int seatView, int slot) const override;
    QObject* bet(int seatView) const override;
    QObject* pot(int potIndex) const override;
    QObject* dealerButton() const override;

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

    QList<QObject*> tempChips() const;
    // Replaces the callback set before. An empty function is accepted, so it has to be tested
    // before a call, as calling an empty std::function throws.
    void setTempsChanged(std::function<void()> fn) { m_tempsChanged = std::move(fn); }

private:
    // QPointer does not own the container and turns null when the container is destroyed.
    QPointer<PokerTableContainer> m_canvas;
    QList<Chips*> m_temps;
    std::function<void()> m_tempsChanged;
};

} // namespace felt
