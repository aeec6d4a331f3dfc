/*
 * Drives QML controls from C++: dialogs, the date picker, button fonts, validation scrolling,
 * error bubbles, loading animations, icon sizing and script fonts. A test builds its items in a
 * Scene or pops a dialog, acts on them through clicks, properties or invokeMethod, and reads the
 * outcome back as properties. Time passes through FrameClock, so delays and animations are checked
 * at chosen moments. PopupManager, FrameClock and Fonts are shared between tests, which is why
 * pop-ups are removed, the clock is resumed and the theme font is put back.
 */
#include "PrintQString.h"
#include "ViewHarness.h"

#include "platform/Fonts.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/dialogs/headerX/DialogHeaderX.h"
#include "view/helpers/dialogs/okCancel/DialogSimple.h"
#include "view/helpers/validation/ValidateHelper.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

using namespace felt;
using felt::test::Scene;

namespace {

// Returns null both for no match and for two or more, so a pop-up opened twice fails a test just
// as a missing one does.
QQuickItem* onlyPopUpOfType(const char* type)
{
    const auto list = PopupManager::instance()->popUpsOfType(QString::fromLatin1(type));
    return list.size() == 1 ? list.first() : nullptr;
}

// Drops the time of day, so only calendar days are compared. A variant that holds no date gives an
// invalid QDate, which equals no real day.
QDate dateOf(const QVariant& v)
{
    return v.toDateTime().date();
}

// What a wheel of the date dialog shows in its middle row: the one delegate
// drawn in the accent colour.
QString shownOn(QQuickItem* dialog, const char* wheel)
{
    QQuickItem* w = Scene::child(dialog, wheel);
    QQuickItem* view = w ? w->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!view)
        return QStringLiteral("<no wheel>");
    // All highlighted rows are collected rather than the first. Two of them would read like
    // "28|29" and none would read as an empty string, so either mistake shows up in the
    // comparison.
    QStringList hits;
    // The style's view holds a PathView whose children are the rows.
    QList<QQuickItem*> rows;
    // Goes two levels down: the children of the content item, then their children, which are the
    // rows.
    for (QQuickItem* inner : view->childItems())
        rows += inner->childItems();
    for (QQuickItem* row : rows)
        if (row->isVisible() && row->property("color").value<QColor>() == Theme::instance()->yellow())
            hits << row->property("text").toString();
    return hits.join(QLatin1Char('|'));
}

// Joins day, month and year in this fixed order, for example "29 Feb 2024", wherever the dialog
// places its wheels.
QString shownDate(QQuickItem* dialog)
{
    return shownOn(dialog, "dayWheel") + QLatin1Char(' ') + shownOn(dialog, "monthWheel") + QLatin1Char(' ') +
        shownOn(dialog, "yearWheel");
}

} // namespace

TEST(DialogPopTest, StaticPopsOpenModalCentredBasesOfTheGivenSize)
{
    Scene scene;
    struct Case {
        const char* type;
        // Both classes offer a static pop() with this signature, so a function pointer lets one
        // loop body check them both.
        QQuickItem* (*pop)(double, double, const QString&);
    };
    for (const Case& c : {Case{"DialogSimple", &DialogSimple::pop}, Case{"DialogHeaderX", &DialogHeaderX::pop}}) {
        QQuickItem* d = c.pop(260, 180, QStringLiteral("Diagnostics"));
        ASSERT_NE(d, nullptr) << c.type;
        scene.settle();
        EXPECT_EQ(onlyPopUpOfType(c.type), d) << c.type;
        EXPECT_TRUE(PopupManager::instance()->isModal(d)) << c.type;
        EXPECT_EQ(d->width(), 260) << c.type;
        EXPECT_EQ(d->height(), 180) << c.type;
        // On the 360 x 640 stage a 260 x 180 dialog has to sit at x 50 and y 230.
        EXPECT_EQ(d->x(), (360 - 260) / 2) << c.type;
        EXPECT_EQ(d->y(), (640 - 180) / 2) << c.type;
        EXPECT_EQ(d->property("title").toString(), "Diagnostics") << c.type;
        EXPECT_EQ(Scene::child(d, "titleLabel")->property("text").toString(), "Diagnostics") << c.type;
        // Clears the stage so that the next dialog type starts with no pop-up open and none
        // outlives the test.
        PopupManager::instance()->removeAllPopUps();
    }
}

TEST(DialogPopTest, DelayedCloseLeavesAfterASixteenthOfASecond)
{
    Scene scene;
    QQuickItem* d = DialogHeaderX::pop(300, 260, QStringLiteral("Cash Out"));
    ASSERT_NE(d, nullptr);
    // In seconds. It has to be set before the tap, because the tap is what starts the delay.
    d->setProperty("closeDelay", 0.0625);
    scene.settle();
    scene.click(Scene::child(d, "closeIcon"));
    // click() ran one frame of 0.016 s after the tap.
    EXPECT_TRUE(PopupManager::instance()->isPopUp(d));
    FrameClock::instance()->advance(0.04); // 0.056 s
    EXPECT_TRUE(PopupManager::instance()->isPopUp(d));
    FrameClock::instance()->advance(0.01); // 0.066 s
    EXPECT_FALSE(PopupManager::instance()->isPopUp(d));
    EXPECT_EQ(PopupManager::instance()->count(), 0);

    // Gone before the call comes (a teardown dropped every pop-up): the late
    // call finds nothing and a later dialog is left alone.
    QQuickItem* e = DialogHeaderX::pop(300, 260, QStringLiteral("Cash Out"));
    e->setProperty("closeDelay", 0.0625);
    // An untyped QML function parameter is a QVariant to the meta-object system, so an empty one
    // has to be passed for the call to match.
    QMetaObject::invokeMethod(e, "close", Q_ARG(QVariant, QVariant()));
    PopupManager::instance()->removeAllPopUps();
    QQuickItem* next = DialogHeaderX::pop(300, 200, QStringLiteral("Next"));
    scene.settle();
    // Ten frames of 0.02 s are 0.2 s, well past the 0.0625 s after which the removed dialog's
    // close would have come due.
    FrameClock::instance()->advanceFrames(10, 0.02);
    EXPECT_TRUE(PopupManager::instance()->isPopUp(next));

    // Without a delay close() removes at once.
    QMetaObject::invokeMethod(next, "close", Q_ARG(QVariant, QVariant()));
    EXPECT_FALSE(PopupManager::instance()->isPopUp(next));
}

TEST(DateSelectorTest, OpensOnTodayOrTheChosenDateAndHandsBackTheWheels)
{
    Scene scene;
    QQuickItem* field = scene.make("DateSelectorInput { x: 20; y: 300; prompt: 'From' }");
    // The field has no date yet, so the dialog it opens has to fall back to today.
    scene.click(field);
    QQuickItem* dialog = onlyPopUpOfType("DialogDateSelector");
    ASSERT_NE(dialog, nullptr);
    scene.settle();
    QVariant shown;
    QMetaObject::invokeMethod(dialog, "currentDate", Q_RETURN_ARG(QVariant, shown));
    // The value the dialog reports and the rows it draws are checked separately, since a wheel
    // could highlight one row while the dialog returns another.
    EXPECT_EQ(dateOf(shown), QDate::currentDate());
    // The C locale fixes the month names to English, whatever the machine's language. The pattern
    // matches the spacing that shownDate() builds.
    EXPECT_EQ(shownDate(dialog), QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMM yyyy")));
    QMetaObject::invokeMethod(dialog, "ok");
    scene.settle();
    EXPECT_EQ(dateOf(field->property("dateSelected")), QDate::currentDate());

    // Opened again, the wheels show the field's date.
    QMetaObject::invokeMethod(field, "dialogCallback", Q_ARG(QVariant, QVariant(QDateTime(QDate(2024, 2, 29), QTime(12, 0)))));
    // The field was just handed 29 February 2024, a leap day, so a dialog that ignored the year
    // would have trouble showing it.
    scene.click(field);
    dialog = onlyPopUpOfType("DialogDateSelector");
    ASSERT_NE(dialog, nullptr);
    scene.settle();
    QMetaObject::invokeMethod(dialog, "currentDate", Q_RETURN_ARG(QVariant, shown));
    EXPECT_EQ(dateOf(shown), QDate(2024, 2, 29));
    EXPECT_EQ(shownDate(dialog), "29 Feb 2024");
    scene.save(QStringLiteral("dialog_date_selector_field_value"));

    // A day the month lacks is the month's last day, not one of the next month.
    for (const char* wheel : {"monthWheel", "dayWheel"}) {
        QQuickItem* w = Scene::child(dialog, wheel);
        ASSERT_NE(w, nullptr) << wheel;
        // The wheels count from 0, so month index 3 is April and day index 30 is the 31st. The
        // year wheel is left at 2024.
        w->setProperty("currentIndex", std::string(wheel) == "monthWheel" ? 3 : 30); // 31 April
    }
    QMetaObject::invokeMethod(dialog, "ok");
    scene.settle();
    // 31 April does not exist and is cut to the 30th. Plain date overflow would have given 1 May.
    EXPECT_EQ(dateOf(field->property("dateSelected")), QDate(2024, 4, 30));
    EXPECT_EQ(Scene::child(field, "input")->property("text").toString(), "Tue Apr 30 2024");
}

TEST(ButtonFontTest, UpdateFontNoticeReappliesTheThemeFont)
{
    Scene scene;
    // The theme font is global to the process. It is kept here so that the end of the test can
    // restore it for the tests that follow.
    const QString before = Fonts::FONT();
    QQuickItem* b = scene.make("FormattedButton { text: 'Join'; fontFamily: 'Noto Serif' }");
    QQuickItem* label = b->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(label, nullptr);
    // A family set on the button itself reaches the label to begin with. The notice below replaces
    // even that explicit choice.
    EXPECT_EQ(label->property("fontFamily").toString(), "Noto Serif");

    // The notice itself.
    QMetaObject::invokeMethod(b, "updateFont", Q_ARG(QString, QStringLiteral("Noto Sans Thai")));
    EXPECT_EQ(b->property("fontFamily").toString(), "Noto Sans Thai");
    // Reads the font object the label really uses, not just the property that feeds it.
    EXPECT_EQ(label->property("font").value<QFont>().family(), "Noto Sans Thai");
    // An empty name changes nothing.
    QMetaObject::invokeMethod(b, "updateFont", Q_ARG(QString, QString()));
    EXPECT_EQ(b->property("fontFamily").toString(), "Noto Sans Thai");

    // A language switch raises it with the theme's new family.
    const QString next = before == "Noto Naskh Arabic" ? "Noto Sans" : "Noto Naskh Arabic";
    // next always differs from the current family, so this is a real change: Noto Naskh Arabic
    // gives way to Noto Sans, and any other family to Noto Naskh Arabic.
    Fonts::updateFONT(next);
    EXPECT_EQ(b->property("fontFamily").toString(), next);
    EXPECT_EQ(label->property("font").value<QFont>().family(), next);
    // Restores the shared font and at the same time checks that the button follows a second
    // change.
    Fonts::updateFONT(before);
    EXPECT_EQ(b->property("fontFamily").toString(), before);
}

TEST(ValidateScrollTest, ScrollsAFlickableOrAScrollViewToTheField)
{
    Scene scene;
    // A Flickable scrolls itself, while a ScrollView keeps one inside. flickableOf() has to find
    // the scrolling object in both.
    for (const char* container : {"Flickable", "ScrollView"}) {
        // The 900 high spacer puts the field at y 900. With content 1200 high in a 200 high box,
        // contentY can go up to 1000, so 900 is reachable and the field can end at the top edge.
        const QString qml = QStringLiteral(
            "%1 { id: box; width: 300; height: 200; clip: true; contentWidth: 600; contentHeight: 1200\n"
            "  property alias field: field\n"
            "  Column { width: 300\n"
            "    Item { width: 1; height: 900 }\n"
            "    FormattedTextInput { id: field; width: 280; prompt: 'Amount' } } }")
                                .arg(QLatin1String(container));
        QQuickItem* box = scene.make(qml);
        ASSERT_NE(box, nullptr) << container;
        QObject* flick = ValidateHelper::flickableOf(box);
        ASSERT_NE(flick, nullptr) << container;
        // Starts scrolled sideways, so the final contentX of 0 proves that the scroll also moves
        // back horizontally.
        flick->setProperty("contentX", 120);
        QQuickItem* field = Scene::child(box, "field");
        // The field is empty, so validation fails. The one call returns false, sets the error
        // text, gives the field focus and starts the scroll.
        EXPECT_FALSE(ValidateHelper::validateTextInputAndScrollTo(field, QStringLiteral("Required"), box, true, field));
        EXPECT_EQ(field->property("errorString").toString(), "Required") << container;
        EXPECT_TRUE(field->hasActiveFocus()) << container;
        // Part of the way through the scroll: contentY must lie strictly between 0 and 900, which
        // shows an animation and not a jump.
        FrameClock::instance()->advance(0.25);
        const double halfway = flick->property("contentY").toDouble();
        EXPECT_GT(halfway, 0) << container;
        EXPECT_LT(halfway, 900) << container;
        // 20 x 0.016 = 0.32 s more, 0.57 s in total, by which time the scroll must have reached
        // its target exactly.
        FrameClock::instance()->advanceFrames(20, 0.016);
        EXPECT_DOUBLE_EQ(flick->property("contentY").toDouble(), 900) << container;
        EXPECT_DOUBLE_EQ(flick->property("contentX").toDouble(), 0) << container;
        delete box;
    }
    // Something that does not scroll is left alone.
    QQuickItem* plain = scene.make("Item { width: 10; height: 10 }");
    EXPECT_EQ(ValidateHelper::flickableOf(plain), nullptr);
}

TEST(ErrorBubbleTest, SitsOnTheFirstSideWhereItFits)
{
    Scene scene;
    // where is QML text pasted into the field's definition, and top is the preferred direction. It
    // decides between above and below when both have room; otherwise the bubble takes a side that
    // fits.
    struct Case {
        const char* where;
        bool top;
        const char* side;
    };
    // The stage is a phone's, 360 x 640; a field 200 wide and 40 high.
    const Case cases[] = {
        {"x: 80; y: 300", true, "above"},
        {"x: 80; y: 0", true, "below"},    // no room above
        {"x: 80; y: 300", false, "below"},
        {"x: 80; y: 600", false, "above"}, // no room below
        // A field as tall as the stage: neither above nor below fits.
        {"x: 160; y: 0; height: 640", true, "left"},
        {"x: 0; y: 0; height: 640", true, "right"},
        {"x: 0; y: 0; height: 640", false, "right"},
        {"x: 160; y: 0; height: 640", false, "left"},
    };
    // In the tall cases the room decides: at x 160 the field spans 160 to 360 and leaves space
    // only on its left, at x 0 it ends at 200 and leaves space only on its right.
    for (const Case& c : cases) {
        QQuickItem* f = scene.make(QStringLiteral("FormattedTextInput { width: 200; %1; isTopErrorString: %2 }")
                                       .arg(QLatin1String(c.where), c.top ? "true" : "false"));
        // Setting the error text is what opens the bubble; no separate call is made.
        f->setProperty("errorString", "Only digits, please");
        scene.settle();
        QQuickItem* bubble = onlyPopUpOfType("ErrorBubble");
        ASSERT_NE(bubble, nullptr) << c.where;
        EXPECT_EQ(bubble->property("side").toString(), c.side) << c.where << " top " << c.top;
        if (c.top)
            scene.save(QStringLiteral("error_bubble_") + QLatin1String(c.side));
        // The bubble is placed in stage coordinates, so the field's own rectangle is mapped to the
        // scene before the two are compared.
        const QRectF field = f->mapRectToScene(QRectF(0, 0, f->width(), f->height()));
        const QRectF b(bubble->x(), bubble->y(), bubble->width(), bubble->height());
        // QRectF does not count touching edges as an intersection, so a bubble flush against the
        // field passes.
        EXPECT_FALSE(b.intersects(field)) << c.where;
        EXPECT_TRUE(QRectF(0, 0, 360, 640).contains(b)) << c.where;
        if (QString::fromLatin1(c.side) == "above") {
            EXPECT_LE(b.bottom(), field.top());
        } else if (QString::fromLatin1(c.side) == "below") {
            EXPECT_GE(b.top(), field.bottom());
        }
        delete f;
        scene.settle();
        // Deleting the field must take its bubble along. One left behind would also make
        // onlyPopUpOfType() return null in the next round.
        EXPECT_EQ(PopupManager::instance()->count(), 0);
    }
}

TEST(CircleLoadingTest, GrowsOneStepPerFrameOfTheFrameClock)
{
    Scene scene;
    QQuickItem* a = scene.make("CircleLoadingAnimation { width: 100; height: 100; speed: 2 }");
    // make() produced one frame after creation.
    EXPECT_DOUBLE_EQ(a->property("rect1_width").toDouble(), 2);
    // The second circle starts at half the width, 50, and one frame at speed 2 makes it 52. The
    // first starts at 0.
    EXPECT_DOUBLE_EQ(a->property("rect2_width").toDouble(), 52);
    // Per frame, whatever the frame's length.
    FrameClock::instance()->advance(0.5);
    FrameClock::instance()->advance(0.001);
    // Two frames add 2 x 2 to each circle, although one lasted 0.5 s and the other 0.001 s.
    EXPECT_DOUBLE_EQ(a->property("rect1_width").toDouble(), 6);
    EXPECT_DOUBLE_EQ(a->property("rect2_width").toDouble(), 56);
    // 56 + 2 x 23 = 102 > 100: the second circle starts again at 5.
    FrameClock::instance()->advanceFrames(23, 0.016);
    EXPECT_DOUBLE_EQ(a->property("rect2_width").toDouble(), 5);
    // The first circle takes the same 23 steps, 6 + 46 = 52, and is not disturbed by the second
    // one's restart.
    EXPECT_DOUBLE_EQ(a->property("rect1_width").toDouble(), 52);

    // Paused in the background: nothing moves.
    FrameClock::instance()->pause();
    // Five frames that counted would have taken the first circle from 52 to 62.
    FrameClock::instance()->advanceFrames(5, 0.016);
    FrameClock::instance()->resume();
    EXPECT_DOUBLE_EQ(a->property("rect1_width").toDouble(), 52);

    // Hidden it stands still; shown again it starts over.
    a->setVisible(false);
    FrameClock::instance()->advanceFrames(5, 0.016);
    EXPECT_DOUBLE_EQ(a->property("rect1_width").toDouble(), 52);
    a->setVisible(true);
    // Showing it resets both circles at once, before any frame runs, to their starting widths of 0
    // and 50.
    EXPECT_DOUBLE_EQ(a->property("rect1_width").toDouble(), 0);
    EXPECT_DOUBLE_EQ(a->property("rect2_width").toDouble(), 50);

    // dispose() stops it for good.
    QMetaObject::invokeMethod(a, "dispose");
    FrameClock::instance()->advanceFrames(5, 0.016);
    // The item is still visible, so without dispose() these five frames would have brought the
    // circle to 10.
    EXPECT_DOUBLE_EQ(a->property("rect1_width").toDouble(), 0);
}

// The loading view's bar on a phone: its block (60 % of the bar) crosses from
// just outside the left edge at 200 px a second while shown, stands still while
// hidden and starts again from the left when shown again.
TEST(LoadingBarTest, BlockCrossesWhileShownAndStandsStillWhileHidden)
{
    Scene scene;
    QQuickItem* view = scene.make("LoadingUI { width: 300 }");
    ASSERT_NE(view, nullptr);
    QQuickItem* bar = view->property("loadingAnimation").value<QQuickItem*>();
    auto* block = view->findChild<QQuickItem*>(QStringLiteral("loadingBlock"));
    ASSERT_TRUE(bar && block);
    ASSERT_DOUBLE_EQ(bar->width(), 210); // 70 % of the view
    // 60 % of the 210 wide bar. The same number negated is the block's starting x, where its right
    // edge just touches the bar's left edge.
    EXPECT_DOUBLE_EQ(block->width(), 126);
    // Rounds the time to whole 16 ms frames: 0.48 s is exactly 30 frames, 0.5 s becomes 31 and 0.1
    // s becomes 6.
    const auto xAfter = [&](double seconds) {
        FrameClock::instance()->advanceFrames(int(seconds / 0.016 + 0.5), 0.016);
        return block->x();
    };
    // Hiding and showing the bar starts the block again from the left, so frames that ran while
    // the scene was built do not count.
    bar->setVisible(false);
    bar->setVisible(true);
    EXPECT_DOUBLE_EQ(block->x(), -126);
    // A step at least every 1/30 s: within one step's travel (200 px a second) of where time puts it.
    const double shown = xAfter(0.48);
    // 0.48 s at 200 px a second is 96 px, so the block should be near x -30. The tolerance is one
    // step of about 6.7 px plus a little for rounding.
    EXPECT_NEAR(shown, -126 + 96, 200.0 / 30 + 0.01);
    // Here the whole view is hidden, not the bar. Qt passes invisibility down to children, so the
    // block must stop all the same.
    view->setVisible(false);
    EXPECT_DOUBLE_EQ(xAfter(0.5), shown);
    view->setVisible(true);
    EXPECT_DOUBLE_EQ(block->x(), -126);
    EXPECT_GT(xAfter(0.1), -126);
}

TEST(IconButtonTest, IconSideFollowsTheButtonHeight)
{
    Scene scene;
    struct Case {
        int height;
        int side;
    };
    // The side keeps the ratio 24 to 39: height 78 gives 48, and 44 gives 27.08, which becomes 27.
    // A height of 0 must give an empty icon.
    for (const Case& c : {Case{39, 24}, Case{44, 27}, Case{0, 0}, Case{78, 48}}) {
        QQuickItem* b = scene.make(QStringLiteral("IconButton { width: 160; height: %1; text: 'Help';"
                                                  " iconTexture: 'ic_help_white_3x' }")
                                       .arg(c.height));
        EXPECT_EQ(b->property("iconSide").toInt(), c.side) << c.height;
        QQuickItem* icon = Scene::child(b, "iconImage");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->width(), c.side) << c.height;
        EXPECT_EQ(icon->height(), c.side) << c.height;
        delete b;
    }
    // Set while the height is still 0, the icon grows with the button.
    QQuickItem* b = scene.make("IconButton { width: 160; height: 0; text: 'Help'; iconTexture: 'ic_help_white_3x' }");
    // The side has to be recomputed on a height change. If it were fixed at creation, the icon
    // would stay at 0.
    b->setHeight(39);
    EXPECT_EQ(Scene::child(b, "iconImage")->width(), 24);
}

// For each language three things must hold: the family is installed, Qt resolves the request to
// that very family, and it has a glyph for each character of the language's label.
TEST(ScriptFontsTest, EveryLanguageRendersInItsInstalledFamily)
{
    const QStringList families = QFontDatabase::families();
    for (const LanguageRow& row : LocalizationHelper::LANGUAGES_ARRAY()) {
        EXPECT_TRUE(families.contains(row.installedFontFamily)) << row.language.toStdString();
        QFont font(row.installedFontFamily);
        font.setPixelSize(20);
        // Qt quietly substitutes another font when a family cannot be matched, so the resolved
        // name is compared with the requested one.
        EXPECT_EQ(QFontInfo(font).family(), row.installedFontFamily) << row.language.toStdString();
        const QRawFont raw = QRawFont::fromFont(font);
        // Asks the font file itself. Ordinary text drawing could borrow a missing glyph from a
        // fallback font and hide the gap.
        for (const QChar ch : row.label) {
            if (ch.isSpace())
                continue;
            EXPECT_TRUE(raw.supportsCharacter(ch)) << row.language.toStdString() << " U+" << std::hex << int(ch.unicode());
        }
    }
}

TEST(ScriptFontsTest, OneLabelPerScriptScreenshot)
{
    Scene scene(420, 420);
    struct Sample {
        const char* script;
        const char* family;
        QString text;
    };
    const Sample samples[] = {
        {"Latin", "Noto Sans", QStringLiteral("Tiếng Việt · Français")},
        {"Cyrillic", "Noto Sans", QStringLiteral("Русский · Українська")},
        {"Arabic", "Noto Naskh Arabic", QStringLiteral("العربية · انضم إلى الطاولة")},
        {"CJK", "Noto Sans CJK SC", QStringLiteral("中文 · 加入牌桌")},
        {"Devanagari", "Noto Sans Devanagari", QStringLiteral("हिंदी · टेबल में शामिल हों")},
        {"Thai", "Noto Sans Thai", QStringLiteral("ภาษาไทย · เข้าร่วมโต๊ะ")},
    };
    QString rows;
    for (const Sample& s : samples) {
        // Each row pairs the script's name in the default font with a sample in the family under
        // test. All three values go into one arg() call, so a percent sign in a sample would not
        // be taken for a placeholder.
        rows += QStringLiteral("Row { spacing: 12; height: 56\n"
                               " LabelHelper { width: 110; height: 56; text: '%1'; size: 14; color: '#9AA0A6'; horizontalAlign: 'left' }\n"
                               " LabelHelper { height: 56; text: '%2'; fontFamily: '%3'; size: 22; color: 'white'; horizontalAlign: 'left' } }\n")
                    .arg(QLatin1String(s.script), s.text, QLatin1String(s.family));
        QFont f(QString::fromLatin1(s.family));
        const QRawFont raw = QRawFont::fromFont(f);
        for (const QChar ch : s.text) {
            // U+00B7 is the dot between the two parts of a sample. Like the spaces it belongs to
            // no script, so the font need not have it.
            if (ch.isSpace() || ch == QChar(0x00B7))
                continue;
            EXPECT_TRUE(raw.supportsCharacter(ch)) << s.script << " U+" << std::hex << int(ch.unicode());
        }
    }
    // Six rows of 56 and five gaps of 8 make 376. From y 24 they end at 400, inside the 420 high
    // sheet.
    QQuickItem* sheet = scene.make(QStringLiteral("Rectangle { width: 420; height: 420; color: '#0F4A37'\n"
                                                  " Column { x: 16; y: 24; spacing: 8\n%1 } }")
                                       .arg(rows));
    ASSERT_NE(sheet, nullptr);
    const QImage img(scene.save(QStringLiteral("language_scripts")));
    // Only the existence of the picture is asserted. How the scripts are shaped and joined is not
    // compared with a reference, so that takes a look at the saved image.
    ASSERT_FALSE(img.isNull());
}
