/*
 * Sizes and positions an amount label together with its chip stack around an anchor point.
 * drawCenteredInBox() does the work: it rebuilds the layout and the label only when they change,
 * arranges the two by placement, aligns the box to the anchor and then signals what changed.
 * stackChanged goes out for a new amount, drawn for a change in the label or the geometry. The
 * constructor sets sizes, placement and alignment, and the draw call relies on them.
 */
#include "view/table/chips/Chips.h"

#include "util/Utils.h"
#include "view/helpers/Texts.h"
#include "view/helpers/Theme.h"

#include <QFont>
#include <QFontMetricsF>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace felt {

namespace {
Chips::Measure& measureFn()
{
    // One function shared by all boxes; while it is empty, labelSize() measures with the theme
    // font.
    static Chips::Measure m;
    return m;
}
} // namespace

void Chips::setMeasure(Measure m)
{
    measureFn() = std::move(m);
}

Chips::Chips(QObject* parent)
    : Chips(23, 18, 4, TOP, false, true, QStringLiteral("center"), QStringLiteral("top"), parent)
{
}

Chips::Chips(double chipWidth, double chipHeight, double chipHeightOverlap, int textPlacement, bool isDrawPotLabel,
    bool isDrawBackgroundSkin, const QString& horizontalAlign, const QString& verticalAlign, QObject* parent)
    : FeltSprite(parent)
    , m_chipW(chipWidth)
    , m_chipH(chipHeight)
    , m_overlap(chipHeightOverlap)
    , m_placement(textPlacement)
    , m_potLabel(isDrawPotLabel)
    , m_background(isDrawBackgroundSkin)
    , m_halign(horizontalAlign)
    , m_valign(verticalAlign)
    // A sizing sample until the first draw.
    , m_label(QStringLiteral("Pot: 100,000,000"))
{
}

QString Chips::labelFor(double amount, bool isDrawPotLabel)
{
    const QString text = Utils::formatChipsFIXED(amount, amount >= 1000);
    return isDrawPotLabel ? Texts::locArg(QStringLiteral("POTx"), {text}) : text;
}

QSizeF Chips::labelSize(const QString& text) const
{
    QSizeF s;
    if (measureFn()) {
        s = measureFn()(text);
    } else {
        QFont f(Theme::instance()->fontFamily());
        f.setPixelSize(LABEL_FONT_SIZE);
        f.setBold(true);
        const QFontMetricsF fm(f);
        // Rounded up so that a fractional width or height never makes the label smaller than its
        // text.
        s = QSizeF(std::ceil(fm.horizontalAdvance(text)), std::ceil(fm.height()));
    }
    // Inner margins: 1 above, 2 below, 5 at the sides on the dark skin; 2 all round without.
    if (m_background)
        return {s.width() + 10, s.height() + 3};
    return {s.width() + 4, s.height() + 4};
}

void Chips::drawCenteredInBox(double amount, int x, int y)
{
    // Every bet draws every box again: only what changed is made again, and a box
    // whose amount and place stay the same announces nothing.
    const bool newAmount = !m_drawnOnce || !(amount == m_amount);
    const bool wasVisible = m_labelVisible;
    const QRectF oldLabelRect = m_labelRect;
    const QPointF oldStackPos = m_stackPos;
    m_amount = amount;
    // The first draw counts as new even for 0, which equals the initial m_amount. The negated
    // comparison also treats NaN as new, since NaN equals nothing.
    if (newAmount)
        m_layout = ChipStack::layout(amount, m_chipW, m_chipH, m_overlap);
    m_labelVisible = amount > 0;
    const QString text = m_labelVisible ? labelFor(amount, m_potLabel) : QString();
    // The constructor's sample text is replaced on the first draw, even when the new text is empty
    // because the amount is 0 or less.
    const bool newLabel = !m_drawnOnce || text != m_label;
    if (newLabel) {
        m_label = text;
        m_labelSize = m_labelVisible ? labelSize(m_label) : QSizeF(0, 0);
    }
    const QSizeF label = m_labelSize;
    // Taken before setSize() and move() so that the end of the draw can tell whether the box
    // really changed.
    const double oldX = this->x();
    const double oldY = this->y();
    const double oldW = width();
    const double oldH = height();
    const double sw = m_layout.width;
    const double sh = m_layout.height;
    double w = 0;
    double h = 0;
    switch (m_placement) {
    case TOP:
    case BOTTOM:
        // The box is as wide as the wider part and the narrower one is centred. With TOP, a 60x20
        // label and a 23x30 stack give a 60x50 box with the stack at (18.5, 20).
        w = std::max(label.width(), sw);
        h = label.height() + sh;
        if (m_placement == TOP) {
            m_labelRect = QRectF((w - label.width()) / 2, 0, label.width(), label.height());
            m_stackPos = QPointF((w - sw) / 2, label.height());
        } else {
            m_stackPos = QPointF((w - sw) / 2, 0);
            m_labelRect = QRectF((w - label.width()) / 2, sh, label.width(), label.height());
        }
        break;
    default: // LEFT, RIGHT
        w = label.width() + sw;
        h = std::max(label.height(), sh);
        if (m_placement == LEFT) {
            m_labelRect = QRectF(0, (h - label.height()) / 2, label.width(), label.height());
            m_stackPos = QPointF(label.width(), (h - sh) / 2);
        } else {
            m_stackPos = QPointF(0, (h - sh) / 2);
            m_labelRect = QRectF(sw, (h - label.height()) / 2, label.width(), label.height());
        }
        break;
    }
    setSize(w, h);
    // An alignment word that matches none of the cases keeps the current coordinate. For "center",
    // an anchor at x 100 and a width of 60 put the left edge at 70.
    double bx = this->x();
    double by = this->y();
    if (m_halign == QLatin1String("left"))
        bx = x;
    else if (m_halign == QLatin1String("right"))
        bx = x - w;
    else if (m_halign == QLatin1String("center"))
        bx = x - w / 2;
    if (m_valign == QLatin1String("top"))
        by = y;
    else if (m_valign == QLatin1String("bottom"))
        by = y - h;
    else if (m_valign == QLatin1String("middle"))
        by = y - h / 2;
    move(bx, by);
    // Both signals come after all fields are final, so a handler reading the properties sees the
    // finished draw.
    const bool first = !m_drawnOnce;
    m_drawnOnce = true;
    if (newAmount)
        emit stackChanged();
    if (first || newLabel || wasVisible != m_labelVisible || oldLabelRect != m_labelRect || oldStackPos != m_stackPos
        || oldX != this->x() || oldY != this->y() || oldW != width() || oldH != height())
        emit drawn();
}

QVariantList Chips::stack() const
{
    // Colours are padded to six hex digits: 0x0000FF becomes "#0000ff", where an unpadded number
    // would give "#ff".
    QVariantList out;
    out.reserve(m_layout.chips.size());
    for (const auto& c : m_layout.chips)
        out.append(QVariantMap{{QStringLiteral("index"), c.index}, {QStringLiteral("x"), c.x}, {QStringLiteral("y"), c.y},
            {QStringLiteral("color"), QStringLiteral("#%1").arg(ChipStack::chipColor(c.index), 6, 16, QLatin1Char('0'))}});
    return out;
}

} // namespace felt
