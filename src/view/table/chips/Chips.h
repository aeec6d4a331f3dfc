#pragma once

#include "view/table/FeltSprite.h"
#include "view/table/chips/ChipStack.h"

#include <QSizeF>
#include <QString>
#include <QVariantList>

#include <functional>

namespace felt {

// A chip stack with its amount label, anchored at a point: every bet, pot and
// ante on the felt. The box measures its label and lays itself out; the QML
// look draws the label and one chip per entry of `stack`.
class Chips : public FeltSprite {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double amount READ amount NOTIFY drawn)
    Q_PROPERTY(QString labelText READ labelText NOTIFY drawn)
    Q_PROPERTY(bool labelVisible READ labelVisible NOTIFY drawn)
    Q_PROPERTY(double labelX READ labelX NOTIFY drawn)
    Q_PROPERTY(double labelY READ labelY NOTIFY drawn)
    Q_PROPERTY(double labelWidth READ labelWidth NOTIFY drawn)
    Q_PROPERTY(double labelHeight READ labelHeight NOTIFY drawn)
    Q_PROPERTY(double stackX READ stackX NOTIFY drawn)
    Q_PROPERTY(double stackY READ stackY NOTIFY drawn)
    Q_PROPERTY(double stackWidth READ stackWidth NOTIFY stackChanged)
    Q_PROPERTY(double stackHeight READ stackHeight NOTIFY stackChanged)
    Q_PROPERTY(QVariantList stack READ stack NOTIFY stackChanged)
    Q_PROPERTY(bool isDrawBackgroundSkin READ isDrawBackgroundSkin CONSTANT)
    Q_PROPERTY(bool isDrawPotLabel READ isDrawPotLabel CONSTANT)
    Q_PROPERTY(double chipWidth READ chipWidth CONSTANT)
    Q_PROPERTY(double chipHeight READ chipHeight CONSTANT)
public:
    static constexpr int BOTTOM = 0;
    static constexpr int TOP = 1;
    static constexpr int RIGHT = 2;
    static constexpr int LEFT = 3;
    static constexpr int LABEL_FONT_SIZE = 15;

    // Measures a label text at the label's font; tests may replace it.
    using Measure = std::function<QSizeF(const QString& text)>;
    static void setMeasure(Measure m);

    explicit Chips(QObject* parent = nullptr);
    Chips(double chipWidth, double chipHeight, double chipHeightOverlap, int textPlacement = BOTTOM,
        bool isDrawPotLabel = false, bool isDrawBackgroundSkin = true, const QString& horizontalAlign = "left",
        const QString& verticalAlign = "top", QObject* parent = nullptr);

    Q_INVOKABLE void drawCenteredInBox(double amount, int x, int y);

    // The label's text for an amount (the plain amount or the pot text).
    static QString labelFor(double amount, bool isDrawPotLabel);

    double amount() const { return m_amount; }
    QString labelText() const { return m_label; }
    bool labelVisible() const { return m_labelVisible; }
    double labelX() const { return m_labelRect.x(); }
    double labelY() const { return m_labelRect.y(); }
    double labelWidth() const { return m_labelRect.width(); }
    double labelHeight() const { return m_labelRect.height(); }
    double stackX() const { return m_stackPos.x(); }
    double stackY() const { return m_stackPos.y(); }
    double stackWidth() const { return m_layout.width; }
    double stackHeight() const { return m_layout.height; }
    QVariantList stack() const;
    const ChipStack::Layout& stackLayout() const { return m_layout; }
    bool isDrawBackgroundSkin() const { return m_background; }
    bool isDrawPotLabel() const { return m_potLabel; }
    double chipWidth() const { return m_chipW; }
    double chipHeight() const { return m_chipH; }
    int textPlacement() const { return m_placement; }

signals:
    // The label or the box moved or changed.
    void drawn();
    // The chips changed: only a new amount lays them out again.
    void stackChanged();

private:
    QSizeF labelSize(const QString& text) const;

    bool m_drawnOnce = false;
    QSizeF m_labelSize;

    double m_chipW = 23;
    double m_chipH = 18;
    double m_overlap = 4;
    int m_placement = BOTTOM;
    bool m_potLabel = false;
    bool m_background = true;
    QString m_halign = QStringLiteral("left");
    QString m_valign = QStringLiteral("top");

    double m_amount = 0;
    QString m_label;
    bool m_labelVisible = true;
    QRectF m_labelRect;
    QPointF m_stackPos;
    ChipStack::Layout m_layout;
};

} // namespace felt
