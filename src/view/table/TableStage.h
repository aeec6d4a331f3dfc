#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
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
    // at 10 px and its small buttons' touch areas (40 px) at a finger's 32.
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
    // Where the panel of that drawn size goes over the felt: a lower corner of
    // the area that stays clear of the hero (the right one first, it is under
    // the thumb), else above the hero on the side with more room; the
    // bottom-right corner when nothing is clear.
    // The scale at which the panel of that own size fits the stage's room at
    // all: the wanted one, or less where the window is smaller than a phone.
    Q_INVOKABLE static double fitPanelScale(double wanted, const QSizeF& panel, const QSizeF& room);
    // That place moved as little as needed for the panel to lie inside the area.
    Q_INVOKABLE static QPointF keepOnStage(const QPointF& place, const QSizeF& panel, const QRectF& area);
    Q_INVOKABLE static QPointF overlayPanelPlace(const QRectF& area, const QSizeF& panel, const QRectF& hero,
                                                 double margin = 6);
};

} // namespace felt
