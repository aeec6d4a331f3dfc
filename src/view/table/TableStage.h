#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace felt {

// How a table screen shares its stage between the header, the felt, the bet
// panel and the chat. A tablet keeps a footer with the chat box beside the bet
// panel. A phone held sideways gives the felt the whole height below a slim
// header: the bet panel comes over the felt's lower band only while the hero
// has something to decide, beside the hero's seat, and the chat folds into a
// one-line ticker. A phone held upright gives the felt the full width, with
// the ticker and the bet panel below it.
class TableStage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double panelWidth READ panelWidth CONSTANT)
    Q_PROPERTY(double panelHeight READ panelHeight CONSTANT)
public:
    enum Shape { Tablet, PhoneLandscape, PhoneUpright };
    Q_ENUM(Shape)

    static constexpr double HEADER = 46;
    static constexpr double SLIM_HEADER = 40;
    static constexpr double PANEL_WIDTH = 420;
    static constexpr double PANEL_HEIGHT = 150;
    // The least a phone draws the panel at: its smallest texts (13 px) stay
    // at 10 px (its controls' touch areas keep 40 px whatever the size).
    static constexpr double LEAST_PANEL_SCALE = 0.8;
    // Its three betting buttons in a row: the narrowest and widest each, and the gaps.
    static constexpr double NARROWEST_BUTTON = 90;
    static constexpr double BUTTON_GAPS = 20;
    // What the panel keeps clear of the stage's edges, at the least.
    static constexpr double STAGE_MARGIN = 6;

    using QObject::QObject;

    // The bet panel's own size, before the screen scales it.
    static double panelWidth() { return PANEL_WIDTH; }
    static double panelHeight() { return PANEL_HEIGHT; }

    Q_INVOKABLE static int shape(double width, double height, bool isTablet);
    Q_INVOKABLE static double headerHeight(int shape);
    // The panel's scale over the felt of a phone held sideways: about a third
    // of the felt's height, never under the least scale.
    Q_INVOKABLE static double overlayPanelScale(double feltHeight);
    // The scale of the panel under the felt of a phone held upright: the
    // stage's width, never under the least scale.
    Q_INVOKABLE static double uprightPanelScale(double stageWidth);
    // The panel's own width where it may take `room` screen pixels drawn at
    // `scale`: its buttons narrow down to fit, never under the narrowest.
    Q_INVOKABLE static double panelWidthFor(double room, double scale);
    // The scale at which the panel of that own size fits the stage's room at
    // all: the wanted one, or less where the window is smaller than a phone.
    Q_INVOKABLE static double fitPanelScale(double wanted, const QSizeF& panel, const QSizeF& room);
    // That place moved as little as needed for the panel to lie inside the area.
    Q_INVOKABLE static QPointF keepOnStage(const QPointF& place, const QSizeF& panel, const QRectF& area);

    // What the bet panel puts over the felt of a phone held sideways, in
    // screen pixels: its row (the betting buttons, whose size it may choose,
    // or the one group of another state), and in the sizing states the sizing
    // controls, either wide (the time bank inside) or narrow with the time
    // bank apart.
    struct OverlayPieces {
        // Betting buttons in the row; with none, the row is `rowSize`.
        int buttons = 0;
        double leastButton = 52, mostButton = 120, buttonGap = 6;
        double leastHeight = 38, mostHeight = 44;
        QSizeF rowSize;
        // Empty when the state shows no sizing controls.
        QSizeF wideSizing, narrowSizing;
        // Beside the narrow sizing controls; empty when there is no time bank.
        QSizeF timebank;
    };
    struct OverlayPlacement {
        QRectF row, sizing, timebank;
        double buttonWidth = 0, buttonHeight = 0;
        bool wideSizing = true;
        // How much of what was to be kept clear the pieces cover (0: nothing).
        double covered = 0;
    };
    // The pieces go where they cover nothing of `keepClear` (the other
    // players' seats, cards and bets, the board, the ticker) and never the
    // hero: the row as near the bottom-right corner as it fits, under the
    // thumb, with the widest buttons that fit there; the sizing controls as
    // near above the row as they fit, wide where they can; the time bank near
    // them. Where nothing is clear they cover the least.
    static OverlayPlacement placeOverFelt(const QRectF& area, const OverlayPieces& pieces, const QRectF& hero,
                                          const QList<QRectF>& keepClear);
    // The same for the screen: `pieces` holds buttons, leastButton, mostButton,
    // buttonGap, leastHeight, mostHeight, rowSize, wideSizing, narrowSizing and
    // timebank; the answer row, sizing, timebank (rects), buttonWidth,
    // buttonHeight, wideSizing and covered.
    Q_INVOKABLE static QVariantMap overlayPanelPieces(const QRectF& area, const QVariantMap& pieces, const QRectF& hero,
                                                      const QVariantList& keepClear);
};

} // namespace felt
