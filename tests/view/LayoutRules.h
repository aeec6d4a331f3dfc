#pragma once

// The layout rules every screen and pop-up keeps on the stage, read from the
// real item tree as a person sees it: what is drawn lies on the stage and
// inside the boxes that cut it, close and back controls can be reached and
// tapped, texts are drawn at 10 px at least, tap targets are 32 x 32 at least,
// the text that names a row or a screen is not cut short, no word is broken
// across lines, no button or form field is wider than a readable column, no
// list's rows spread wider than a list's column, no text is drawn over another
// or over an icon, and a slider fills from its start to its handle.
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace felt::test {

struct LayoutFault {
    QString rule; // one of the LayoutRule names
    QString item; // where: the item's type and object name, with its nearest named ancestor
    QString detail;
};

namespace LayoutRule {
inline const QString OffStage = QStringLiteral("off stage");
inline const QString Cut = QStringLiteral("cut by its box");
inline const QString CloseNotTappable = QStringLiteral("close not tappable");
inline const QString SmallText = QStringLiteral("text below 10 px");
inline const QString SmallTarget = QStringLiteral("tap target below 32 px");
inline const QString NameElided = QStringLiteral("name elided");
inline const QString TooWide = QStringLiteral("control wider than a readable column");
inline const QString TextsOverlap = QStringLiteral("texts overlap");
inline const QString TextOverIcon = QStringLiteral("text over an icon");
inline const QString WordBroken = QStringLiteral("word broken across lines");
inline const QString WideList = QStringLiteral("list wider than its column");
inline const QString SliderFill = QStringLiteral("slider filled from the wrong end");
} // namespace LayoutRule

class LayoutRules {
public:
    static constexpr double MIN_TEXT_PX = 10;
    static constexpr double MIN_TARGET_PX = 32;
    // A button or a field spread wider than this is hard to read on a wide stage.
    static constexpr double MAX_CONTROL_PX = 600;
    // A list's rows keep their columns together within this width.
    static constexpr double MAX_LIST_PX = 800;
    // Texts may touch by a pixel or two where their boxes meet.
    static constexpr double OVERLAP_PX = 2;
    // Half a pixel of rounding either way.
    static constexpr double SLACK = 0.5;

    explicit LayoutRules(QQuickWindow* window)
        : m_window(window)
    {
    }

    // Every fault of the shown items below the roots (the whole window when
    // none given): the caller passes the pop-ups from the topmost modal one
    // on while one is up, since what lies under its overlay can't be reached.
    QList<LayoutFault> check(const QList<QQuickItem*>& roots = {})
    {
        m_faults.clear();
        m_closeControls.clear();
        m_texts.clear();
        m_icons.clear();
        const QRectF stage(0, 0, m_window->width(), m_window->height());
        // Nothing but a scrolling view hides what lies beyond the stage.
        const QRectF everywhere(-1e6, -1e6, 2e6, 2e6);
        for (QQuickItem* root : roots.isEmpty() ? QList<QQuickItem*>{ m_window->contentItem() } : roots)
            visit(root, stage, everywhere, /*inScroller=*/false);
        for (QQuickItem* c : std::as_const(m_closeControls))
            checkCloseControl(c, stage);
        checkOverlaps();
        return m_faults;
    }

    static QString typeName(const QObject* o)
    {
        QString n = QString::fromLatin1(o->metaObject()->className());
        const int q = n.indexOf(QLatin1String("_QMLTYPE_"));
        if (q > 0)
            n.truncate(q);
        if (n.startsWith(QLatin1String("QQuick")))
            n = n.mid(6);
        return n;
    }
    static bool isOfType(const QObject* o, const QString& type)
    {
        for (const QMetaObject* mo = o->metaObject(); mo; mo = mo->superClass()) {
            const QString n = QString::fromLatin1(mo->className());
            if (n == type || n.startsWith(type + QLatin1String("_QMLTYPE_")))
                return true;
        }
        return false;
    }
    // Where an item is, for a fault's text: "Type 'name' in Ancestor 'name'".
    static QString describe(const QQuickItem* item)
    {
        QString d = typeName(item);
        if (!item->objectName().isEmpty())
            d += QStringLiteral(" '%1'").arg(item->objectName());
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            d += QStringLiteral(" \"%1\"").arg(text.left(40));
        for (const QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->objectName().isEmpty() || typeName(p).endsWith(QLatin1String("View"))
                || typeName(p).endsWith(QLatin1String("Dialog"))) {
                d += QStringLiteral(" in %1").arg(typeName(p));
                if (!p->objectName().isEmpty())
                    d += QStringLiteral(" '%1'").arg(p->objectName());
                break;
            }
        }
        return d;
    }

    // The topmost item at a scene point that takes a tap, as the window would
    // deliver it; none where nothing does.
    QQuickItem* tapTargetAt(QPointF scenePoint) const { return hit(m_window->contentItem(), scenePoint); }

    // How many scene pixels one pixel of the item is drawn on.
    static bool drawsSomething(const QQuickItem* item)
    {
        if (!(item->flags() & QQuickItem::ItemHasContents))
            return false;
        if (isText(item) || isInput(item))
            return !item->property("text").toString().isEmpty();
        if (item->inherits("QQuickRectangle")) {
            const QColor c = item->property("color").value<QColor>();
            const QObject* border = item->property("border").value<QObject*>();
            const double bw = border ? border->property("width").toDouble() : 0;
            const QColor bc = border ? border->property("color").value<QColor>() : QColor();
            const bool hasGradient = !item->property("gradient").isNull() && item->property("gradient").isValid()
                && item->property("gradient").value<QObject*>();
            return c.alpha() > 0 || hasGradient || (bw > 0 && bc.alpha() > 0);
        }
        return true;
    }
    static double sceneScale(const QQuickItem* item)
    {
        const QPointF a = item->mapToScene(QPointF(0, 0));
        const QPointF b = item->mapToScene(QPointF(0, 1));
        return std::hypot(b.x() - a.x(), b.y() - a.y());
    }
    // The pixel size a text is drawn at before its own scale.
    static QString rectText(const QRectF& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x(), 0, 'f', 0).arg(r.y(), 0, 'f', 0).arg(r.width(), 0, 'f', 0).arg(r.height(), 0, 'f', 0);
    }
    static double textPixelSize(const QQuickItem* t)
    {
        // A text that fits its font to its box reports the fitted font.
        const QVariant info = t->property("fontInfo");
        if (info.isValid()) {
            const QVariantMap m = info.toMap().isEmpty() ? info.value<QJSValue>().toVariant().toMap() : info.toMap();
            if (m.contains(QStringLiteral("pixelSize")) && m.value(QStringLiteral("pixelSize")).toDouble() > 0)
                return m.value(QStringLiteral("pixelSize")).toDouble();
        }
        const QFont f = t->property("font").value<QFont>();
        return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    }
    // The pixel size a text is drawn at on the screen.
    static double drawnTextSize(const QQuickItem* t) { return textPixelSize(t) * sceneScale(t); }

    static bool isScroller(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }
    // Whether a scrolling view moves its content along that way.
    static bool scrolls(const QQuickItem* f, Qt::Orientation o)
    {
        // Flickable.AutoFlickDirection 0, HorizontalFlick 1, VerticalFlick 2, both 3.
        const int dir = f->property("flickableDirection").toInt();
        const bool h = o == Qt::Horizontal;
        const double content = f->property(h ? "contentWidth" : "contentHeight").toDouble();
        const double view = h ? f->width() : f->height();
        const bool allowed = dir == 0 || dir == 3 || dir == (h ? 1 : 2);
        return allowed && content > view + SLACK;
    }

    // Whether an item takes taps itself: a mouse area, a control, an input,
    // or an item with a tap handler.
    static bool takesTaps(const QQuickItem* item)
    {
        // A mouse area's own enabled flag is the one that counts for it; a text
        // takes presses only on links, which plain texts have none of.
        if (!item->isEnabled() || !item->property("enabled").toBool() || isScroller(item) || isText(item))
            return false;
        // A scroll bar is a list's indicator: the list itself is flicked.
        if (item->inherits("QQuickScrollBar") || item->inherits("QQuickScrollIndicator"))
            return false;
        // A control's own parts (its indicator, handle, background) are the
        // control's target, not targets of their own.
        if (item->parentItem() && item->parentItem()->inherits("QQuickControl") && !item->inherits("QQuickControl"))
            return false;
        if (item->acceptedMouseButtons() != Qt::NoButton)
            return true;
        for (const QObject* c : item->children())
            if (c->inherits("QQuickTapHandler") && c->property("enabled").toBool())
                return true;
        return false;
    }

private:
    static QRectF textPaintRect(const QQuickItem* t)
    {
        const double cw = t->property("contentWidth").toDouble();
        const double ch = t->property("contentHeight").toDouble();
        // The text is laid out inside its paddings.
        const double l = t->property("leftPadding").toDouble(), r = t->property("rightPadding").toDouble();
        const double top = t->property("topPadding").toDouble(), bottom = t->property("bottomPadding").toDouble();
        const double w = t->width() - l - r, h = t->height() - top - bottom;
        const int ha = t->property("effectiveHorizontalAlignment").toInt();
        const int va = t->property("verticalAlignment").toInt();
        double x = l, y = top;
        if (ha & Qt::AlignRight)
            x = l + w - cw;
        else if (ha & Qt::AlignHCenter)
            x = l + (w - cw) / 2;
        if (va & Qt::AlignBottom)
            y = top + h - ch;
        else if (va & Qt::AlignVCenter)
            y = top + (h - ch) / 2;
        return QRectF(x, y, cw, ch);
    }
    static bool isText(const QQuickItem* item) { return item->inherits("QQuickText"); }
    static bool isInput(const QQuickItem* item)
    {
        return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    }
    // Something of it is drawn: a text, a picture, a filled or bordered box.
    static bool within(const QRectF& inner, const QRectF& outer)
    {
        return inner.left() >= outer.left() - SLACK && inner.top() >= outer.top() - SLACK
            && inner.right() <= outer.right() + SLACK && inner.bottom() <= outer.bottom() + SLACK;
    }
    static bool isCloseControl(const QQuickItem* item)
    {
        for (const char* t : { "CloseXIcon", "BackArrowIcon", "ChevronLeftwBackLabelIcon" })
            if (isOfType(item, QString::fromLatin1(t)))
                return true;
        return false;
    }

    // A button a person presses or a field a person fills.
    static bool isWideableControl(const QQuickItem* item)
    {
        if (isInput(item))
            return !item->property("readOnly").toBool() && item->isEnabled();
        for (const char* t : { "FormattedButton", "GradientButton", "FormattedCheck", "QQuickAbstractButton", "QQuickComboBox" })
            if (isOfType(item, QString::fromLatin1(t)))
                return true;
        return false;
    }
    // The screen, the drawer or the pop-up an item belongs to: texts of one
    // are drawn over those of another on purpose.
    static const QQuickItem* layerOf(const QQuickItem* item)
    {
        const QQuickItem* layer = item;
        for (const QQuickItem* p = item; p; p = p->parentItem()) {
            const QQuickItem* up = p->parentItem();
            if (p->objectName() == QLatin1String("drawerMenu"))
                return p;
            if (up && (up->objectName() == QLatin1String("screenGroup") || isOfType(up, QStringLiteral("PopupLayer"))))
                return p;
            layer = p;
        }
        return layer;
    }
    void checkOverlaps()
    {
        for (qsizetype i = 0; i < m_texts.size(); ++i)
            for (qsizetype j = i + 1; j < m_texts.size(); ++j) {
                const ShownText& a = m_texts[i];
                const ShownText& b = m_texts[j];
                if (a.layer != b.layer || a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item))
                    continue;
                const QRectF both = a.painted.intersected(b.painted);
                if (both.width() > OVERLAP_PX && both.height() > OVERLAP_PX)
                    add(LayoutRule::TextsOverlap, b.item,
                        QStringLiteral("drawn at %1 over %2 at %3").arg(rectText(b.painted), describe(a.item), rectText(a.painted)));
            }
        // A text drawn over an icon hides both; a count badge set on its icon is meant so.
        for (const ShownText& t : std::as_const(m_texts))
            for (const ShownIcon& i : std::as_const(m_icons)) {
                if (t.layer != i.layer || i.item->isAncestorOf(t.item) || badgeOn(t.item, i.item))
                    continue;
                const QRectF both = t.painted.intersected(i.glyph);
                if (both.width() > OVERLAP_PX && both.height() > OVERLAP_PX)
                    add(LayoutRule::TextOverIcon, t.item,
                        QStringLiteral("drawn at %1 over %2 at %3").arg(rectText(t.painted), describe(i.item), rectText(i.glyph)));
            }
    }

    // A text that takes more lines breaks only between words: a word wider
    // than the line is cut in two. Scripts written without blanks between
    // words (Chinese, Thai) break anywhere and are left out.
    void checkWordsWhole(const QQuickItem* t)
    {
        const int wrap = t->property("wrapMode").toInt();
        // Text.WrapAnywhere and Text.Wrap may break inside a word.
        if ((wrap != 3 && wrap != 4) || t->property("lineCount").toInt() < 2)
            return;
        QFont font = t->property("font").value<QFont>();
        font.setPixelSize(std::max(1, qRound(textPixelSize(t))));
        const QFontMetricsF metrics(font);
        const double line = t->width() - t->property("leftPadding").toDouble() - t->property("rightPadding").toDouble();
        // A line may end after a blank or a hyphen.
        static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
        for (const QString& word : t->property("text").toString().split(breaks, Qt::SkipEmptyParts)) {
            if (writtenWithoutBlanks(word))
                continue;
            const double w = metrics.horizontalAdvance(word);
            if (w > line + SLACK) {
                add(LayoutRule::WordBroken, t, QStringLiteral("\"%1\" is %2 px on lines of %3 px").arg(word).arg(w, 0, 'f', 0).arg(line, 0, 'f', 0));
                return;
            }
        }
    }
    static bool writtenWithoutBlanks(const QString& word)
    {
        for (const QChar c : word) {
            const char16_t u = c.unicode();
            if ((u >= 0x0E00 && u <= 0x0EFF) || (u >= 0x1000 && u <= 0x109F) || (u >= 0x1780 && u <= 0x17FF)
                || (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF))
                return true;
        }
        return false;
    }
    // A vertical list's rows: what each draws (its texts and pictures) spans
    // no more than a list's column, however wide the stage.
    void checkListWidth(const QQuickItem* list)
    {
        if (list->property("orientation").toInt() != Qt::Vertical)
            return;
        const auto* content = list->property("contentItem").value<QQuickItem*>();
        if (!content)
            return;
        double widest = 0;
        for (const QQuickItem* row : content->childItems()) {
            QRectF span;
            drawnSpan(row, span);
            widest = std::max(widest, span.width());
        }
        if (widest > MAX_LIST_PX + SLACK)
            add(LayoutRule::WideList, list, QStringLiteral("a row drawn across %1 px").arg(widest, 0, 'f', 0));
    }
    static void drawnSpan(const QQuickItem* item, QRectF& span)
    {
        if (!item->isVisible() || item->opacity() <= 0.01)
            return;
        if (isText(item) && !item->property("text").toString().isEmpty())
            span |= item->mapRectToScene(textPaintRect(item));
        else if (item->inherits("QQuickImage") && !item->property("source").toUrl().isEmpty())
            span |= item->mapRectToScene(item->boundingRect());
        for (const QQuickItem* c : item->childItems())
            drawnSpan(c, span);
    }
    // A slider's fill runs from the end its values start at (the right one
    // when the layout is mirrored) to its handle.
    void checkSliderFill(const QQuickItem* slider)
    {
        if (slider->property("orientation").toInt() != Qt::Horizontal)
            return;
        const auto* track = slider->property("background").value<QQuickItem*>();
        const auto* handle = slider->property("handle").value<QQuickItem*>();
        if (!track || !handle || !track->isVisible() || !handle->isVisible())
            return;
        const QQuickItem* fill = nullptr;
        for (const QQuickItem* c : track->childItems())
            if (c->isVisible() && drawsSomething(c)) {
                fill = c;
                break;
            }
        if (!fill)
            return;
        const QRectF t = track->mapRectToScene(track->boundingRect());
        const QRectF f = fill->mapRectToScene(fill->boundingRect());
        const QRectF h = handle->mapRectToScene(handle->boundingRect());
        if (f.width() < 1)
            return;
        const bool mirrored = slider->property("mirrored").toBool();
        const double fromStart = mirrored ? std::abs(t.right() - f.right()) : std::abs(f.left() - t.left());
        const double end = mirrored ? f.left() : f.right();
        if (fromStart > 1 || end < h.left() - 1 || end > h.right() + 1)
            add(LayoutRule::SliderFill, slider,
                QStringLiteral("fill at %1 on a track at %2, handle at %3%4").arg(rectText(f), rectText(t), rectText(h),
                    mirrored ? QStringLiteral(", right to left") : QString()));
    }

    static bool badgeOn(const QQuickItem* text, const QQuickItem* icon)
    {
        for (const QQuickItem* p = text->parentItem(); p; p = p->parentItem())
            if (isOfType(p, QStringLiteral("CircleLabel")))
                return p->parentItem() == icon->parentItem();
        return false;
    }

    void add(const QString& rule, const QQuickItem* item, const QString& detail)
    {
        m_faults.append({ rule, describe(item), detail });
    }

    // hard: what the stage and the boxes that clip (and don't scroll) leave
    // of the scene; soft: what the scrolling views around it show now.
    void visit(QQuickItem* item, QRectF hard, QRectF soft, bool inScroller)
    {
        if (!item->isVisible() || item->opacity() <= 0.01)
            return;
        const QRectF rect = item->mapRectToScene(item->boundingRect());
        const QRectF shown = rect.intersected(soft);
        const bool anyShown = !shown.isEmpty() || (rect.isEmpty() && soft.contains(rect.topLeft()));

        if (anyShown && drawsSomething(item)) {
            QRectF painted = shown;
            // A text edit's own bounding box, aligned right, is offset by its
            // paddings from where it paints: measure it as a text.
            if (isText(item) || item->inherits("QQuickTextEdit")) {
                const QRectF p = item->mapRectToScene(textPaintRect(item));
                painted = p.intersected(soft);
            }
            // A faint text is a mark in the background (the felt's logo), drawn under others on purpose.
            if (isText(item) && !painted.intersected(hard).isEmpty() && drawnOpacity(item) >= 0.5)
                m_texts.append({ item, painted.intersected(hard), layerOf(item) });
            if (!painted.isEmpty() && !within(painted, hard)) {
                const QRectF stage(0, 0, m_window->width(), m_window->height());
                add(within(painted, stage) ? LayoutRule::Cut : LayoutRule::OffStage, item,
                    QStringLiteral("drawn at %1, room %2").arg(rectText(painted), rectText(hard)));
            }
        }
        if (anyShown && (isText(item) || isInput(item))) {
            const bool hasText = !item->property("text").toString().isEmpty();
            if (hasText) {
                const double px = textPixelSize(item) * sceneScale(item);
                if (px < MIN_TEXT_PX - 0.01)
                    add(LayoutRule::SmallText, item, QStringLiteral("%1 px").arg(px, 0, 'f', 1));
            }
            // A screen's or a dialog's title names what it is about, as does a
            // text its layout marks so (a row's member, room or table), and a tab's label.
            const QQuickItem* up = item->parentItem();
            const bool identifies = item->property("identifies").toBool() || item->objectName() == QLatin1String("titleLabel")
                || (up && up->objectName().startsWith(QLatin1String("tab_")));
            if (isText(item) && hasText && identifies && item->property("truncated").toBool())
                add(LayoutRule::NameElided, item, QStringLiteral("shown in %1 px").arg(item->width() * sceneScale(item), 0, 'f', 0));
            if (isText(item) && hasText)
                checkWordsWhole(item);
        }
        if (anyShown && item->inherits("QQuickListView"))
            checkListWidth(item);
        if (anyShown && item->inherits("QQuickSlider"))
            checkSliderFill(item);
        if (anyShown && isOfType(item, QStringLiteral("Icon")))
            for (const QQuickItem* glyph : item->childItems())
                if (glyph->isVisible() && glyph->inherits("QQuickImage") && !glyph->property("source").toUrl().isEmpty())
                    m_icons.append({ item, glyph->mapRectToScene(glyph->boundingRect()).intersected(soft).intersected(hard), layerOf(item) });
        if (anyShown && takesTaps(item) && !item->property("readOnly").toBool()) {
            const double s = sceneScale(item);
            // An item of no size of its own that takes taps over what it holds
            // (a sheet the finger moves) is as large as that.
            const QSizeF size = item->size().isEmpty() ? item->childrenRect().size() : item->size();
            if ((size.width() * s < MIN_TARGET_PX - SLACK || size.height() * s < MIN_TARGET_PX - SLACK) && !ownedByLargerTarget(item))
                add(LayoutRule::SmallTarget, item, QStringLiteral("%1x%2 px").arg(size.width() * s, 0, 'f', 0).arg(size.height() * s, 0, 'f', 0));
        }
        if (anyShown && isWideableControl(item)) {
            const double w = item->width() * sceneScale(item);
            if (w > MAX_CONTROL_PX + SLACK)
                add(LayoutRule::TooWide, item, QStringLiteral("%1 px wide").arg(w, 0, 'f', 0));
        }
        if (isCloseControl(item))
            m_closeControls.append(item);

        QRectF childHard = hard, childSoft = soft;
        if (isScroller(item)) {
            // What a scrolling view hides along the way it scrolls can be
            // brought into view; across it, what it cuts is cut for good.
            const bool acrossX = !scrolls(item, Qt::Horizontal), acrossY = !scrolls(item, Qt::Vertical);
            childSoft = soft.intersected(QRectF(acrossX ? soft.left() : rect.left(), acrossY ? soft.top() : rect.top(),
                acrossX ? soft.width() : rect.width(), acrossY ? soft.height() : rect.height()));
            if (item->clip())
                childHard = hard.intersected(QRectF(acrossX ? rect.left() : hard.left(), acrossY ? rect.top() : hard.top(),
                    acrossX ? rect.width() : hard.width(), acrossY ? rect.height() : hard.height()));
        } else if (item->clip()) {
            childHard = hard.intersected(rect);
            childSoft = soft.intersected(rect);
        }
        const bool childInScroller = inScroller || isScroller(item);
        for (QQuickItem* child : item->childItems())
            visit(child, childHard, childSoft, childInScroller);
    }

    // A mouse area inside a control that itself is the target (an icon's
    // area, a button's).
    static bool ownedByLargerTarget(const QQuickItem* item)
    {
        const QQuickItem* p = item->parentItem();
        if (!p || !item->inherits("QQuickMouseArea"))
            return false;
        const double s = sceneScale(item);
        // The area fills a parent that is big enough and takes the taps through it.
        return p->width() * s >= MIN_TARGET_PX - SLACK && p->height() * s >= MIN_TARGET_PX - SLACK
            && item->width() >= p->width() - 1 && item->height() >= p->height() - 1;
    }

    void checkCloseControl(QQuickItem* c, const QRectF& stage)
    {
        if (!c->isVisible() || !effectivelyVisible(c))
            return;
        const QRectF r = c->mapRectToScene(c->boundingRect());
        if (!within(r, stage)) {
            add(LayoutRule::CloseNotTappable, c, QStringLiteral("at %1, not wholly on stage").arg(rectText(r)));
            return;
        }
        QQuickItem* h = tapTargetAt(r.center());
        if (!h || (h != c && !c->isAncestorOf(h)))
            add(LayoutRule::CloseNotTappable, c,
                QStringLiteral("a tap at its centre reaches %1").arg(h ? describe(h) : QStringLiteral("nothing")));
    }

    static double drawnOpacity(const QQuickItem* item)
    {
        double o = 1;
        for (const QQuickItem* p = item; p; p = p->parentItem())
            o *= p->opacity();
        return o * item->property("color").value<QColor>().alphaF();
    }
    static bool effectivelyVisible(const QQuickItem* item)
    {
        for (const QQuickItem* p = item; p; p = p->parentItem())
            if (!p->isVisible() || p->opacity() <= 0.01)
                return false;
        return true;
    }

    // The children in the order they are drawn, topmost last.
    static QList<QQuickItem*> paintOrder(QQuickItem* item)
    {
        QList<QQuickItem*> kids = item->childItems();
        std::stable_sort(kids.begin(), kids.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        return kids;
    }

    QQuickItem* hit(QQuickItem* item, QPointF p) const
    {
        if (!item->isVisible() || !item->isEnabled())
            return nullptr;
        const QPointF local = item->mapFromScene(p);
        const bool inside = item->contains(local);
        if (item->clip() && !inside)
            return nullptr;
        const QList<QQuickItem*> kids = paintOrder(item);
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if ((*it)->z() < 0)
                continue;
            if (QQuickItem* h = hit(*it, p))
                return h;
        }
        if (inside && takesTaps(item))
            return item;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if ((*it)->z() >= 0)
                continue;
            if (QQuickItem* h = hit(*it, p))
                return h;
        }
        return nullptr;
    }

    QQuickWindow* m_window;
    QList<LayoutFault> m_faults;
    QList<QQuickItem*> m_closeControls;
    struct ShownText {
        const QQuickItem* item;
        QRectF painted;
        const QQuickItem* layer;
    };
    QList<ShownText> m_texts;
    struct ShownIcon {
        const QQuickItem* item;
        QRectF glyph;
        const QQuickItem* layer;
    };
    QList<ShownIcon> m_icons;
};

} // namespace felt::test
