/*
 * Checks how a chosen picture is scaled and cropped, and how picking one is reported, using
 * generated images so that expected pixels can be computed. The scaling and crop tests call static
 * functions directly and compare sizes and pixel colours. The pick test runs a table of scripted
 * photo sources and records what reaches the callback. The remaining tests open the crop view in a
 * real scene through a shared fixture, send it touch events frame by frame, and compare the
 * selector's position, scale and resulting cut with hand-computed numbers.
 */
#include "PrintQString.h"
#include "ViewHarness.h"

#include "platform/photo/PhotoSource.h"
#include "view/helpers/TouchSheet.h"
#include "view/helpers/imageSelector/CameraImageSelector.h"
#include "view/helpers/imageSelector/ImageSelectRoundPortion.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPointingDevice>

#include <optional>

using namespace felt;
using felt::test::Scene;

namespace {

// Encodes in memory, so a scripted source can hand over real image bytes without a file. The
// buffer has to be open for writing before the image can save into it.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A landscape whose every pixel tells where it came from: red grows with x,
// blue with y, so a cut-out's corner shows which source pixel it took.
QImage coordinatePhoto(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // The colours wrap every 256 pixels: x = 300 gives the same red as x = 44. A colour therefore
    // names a position only within a 256 x 256 tile.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 256, 90, y % 256));
    return img;
}

// Something pleasant to look at in the screenshot.
QImage scenicPhoto(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at 60% of the height; below that its last colour carries on, and the hills
    // painted later cover most of it.
    QLinearGradient sky(0, 0, 0, h * 0.6);
    sky.setColorAt(0, QColor("#2B5876"));
    sky.setColorAt(1, QColor("#F4A261"));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#FFE8A3"));
    p.drawEllipse(QPointF(w * 0.62, h * 0.42), w * 0.12, w * 0.12);
    QPainterPath far;
    far.moveTo(0, h * 0.62);
    far.cubicTo(w * 0.3, h * 0.48, w * 0.55, h * 0.7, w, h * 0.55);
    far.lineTo(w, h);
    far.lineTo(0, h);
    p.setBrush(QColor("#264653"));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, h * 0.78);
    near.cubicTo(w * 0.35, h * 0.68, w * 0.7, h * 0.9, w, h * 0.76);
    near.lineTo(w, h);
    near.lineTo(0, h);
    // Painted after the far hill, because the later shape covers the earlier one where they
    // overlap.
    p.setBrush(QColor("#2A9D8F"));
    p.drawPath(near);
    return img;
}

struct Outcome {
    int reports = 0;
    QString code;
    QImage picture;
    // Starts as true, the opposite of what a successful pick is expected to report, so a callback
    // that never sets it can't pass the check.
    bool smoothing = true;
    QString file;
};

// The callback keeps a reference to the outcome, so the outcome has to outlive the pick that may
// still call it. Counting the calls is what exposes a second report.
CameraImageSelector::Callback recordInto(Outcome& o)
{
    return [&o](const QString& code, const Picture& picture, const QString& file) {
        ++o.reports;
        o.code = code;
        o.picture = picture.bitmap;
        o.smoothing = picture.smoothing;
        o.file = file;
    };
}

} // namespace

TEST(PhotoScaling, ScalesCutsFractionsAndSmoothsOnlyWhenAsked)
{
    Picture photo{coordinatePhoto(2000, 1500), false};
    const QImage half = CameraImageSelector::scaleBitmap(photo, 0.5);
    EXPECT_EQ(half.size(), QSize(1000, 750));
    EXPECT_FALSE(half.hasAlphaChannel());
    // 101 x 33 at 0.1 comes to 10.1 x 3.3, and a whole-pixel size of 10 x 3 is expected.
    EXPECT_EQ(CameraImageSelector::scaleBitmap({coordinatePhoto(101, 33), false}, 0.1).size(), QSize(10, 3));

    // A 2x2 checkerboard blown up 4 times: hard edges without smoothing, a blend with it.
    QImage checker(2, 2, QImage::Format_RGB32);
    checker.setPixel(0, 0, qRgb(0, 0, 0));
    checker.setPixel(1, 0, qRgb(255, 255, 255));
    checker.setPixel(0, 1, qRgb(255, 255, 255));
    checker.setPixel(1, 1, qRgb(0, 0, 0));
    const QImage hard = CameraImageSelector::scaleBitmap({checker, false}, 4);
    const QImage soft = CameraImageSelector::scaleBitmap({checker, true}, 4);
    // At 4 times, a source pixel covers a 4 x 4 block: column 3 is the last of the black block and
    // column 4 the first of the white one.
    EXPECT_EQ(hard.pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(hard.pixel(4, 0), qRgb(255, 255, 255));
    // This pixel lies at the edge of the black block, where smoothing mixes in the white
    // neighbour.
    EXPECT_NE(soft.pixel(3, 1), qRgb(0, 0, 0));

    // NaN needs its own case because it compares false with any number, so it slips past a plain
    // "zero or less" test. The factor 0.0001 is positive, but it shrinks 2000 x 1500 to 0.2 x
    // 0.15, which leaves no whole pixel.
    for (double bad : {0.0, -1.0, std::nan(""), 0.0001})
        EXPECT_TRUE(CameraImageSelector::scaleBitmap(photo, bad).isNull()) << bad;
    EXPECT_TRUE(CameraImageSelector::scaleBitmap({}, 1).isNull());
}

TEST(PhotoCrop, BoxPartlyOffThePhotoKeepsItsSizeAndPadsWithOpaqueWhite)
{
    const QImage src = coordinatePhoto(200, 100);
    // Shown at its own size: box (150, 60) 100x80 runs past the right and bottom edges.
    const QImage cut = ImageSelectRoundPortion::cutOut(src, QRectF(150, 60, 100, 80), QSizeF(200, 100));
    ASSERT_EQ(cut.size(), QSize(100, 80));
    EXPECT_EQ(cut.pixel(0, 0), src.pixel(150, 60));
    // The last pixel still on the photo: 150 + 49 = 199 and 60 + 39 = 99, the source's bottom
    // right corner.
    EXPECT_EQ(cut.pixel(49, 39), src.pixel(199, 99));
    // Column 50 would need source x = 200 and row 40 source y = 100, both one past the edge, so
    // the padding starts there. The comparison includes alpha, so transparent white would fail.
    EXPECT_EQ(cut.pixel(50, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(cut.pixel(0, 40), qRgba(255, 255, 255, 255));
    EXPECT_EQ(cut.pixel(99, 79), qRgba(255, 255, 255, 255));

    // A box left of and above the photo.
    const QImage before = ImageSelectRoundPortion::cutOut(src, QRectF(-10, -5, 20, 10), QSizeF(200, 100));
    EXPECT_EQ(before.pixel(0, 0), qRgba(255, 255, 255, 255));
    // With the box starting at (-10, -5), the photo's first pixel lands 10 to the right and 5 down
    // in the cut.
    EXPECT_EQ(before.pixel(10, 5), src.pixel(0, 0));

    // Shown at half size, the box counts in source pixels.
    const QImage scaled = ImageSelectRoundPortion::cutOut(src, QRectF(10, 10, 20, 20), QSizeF(100, 50));
    // The source is 200 wide and displayed 100 wide, a factor of 2, so the 20 x 20 box at (10, 10)
    // covers 40 x 40 source pixels from (20, 20).
    EXPECT_EQ(scaled.size(), QSize(40, 40));
    EXPECT_EQ(scaled.pixel(0, 0), src.pixel(20, 20));

    // Degenerate boxes still give a bitmap; impossible displays none.
    EXPECT_EQ(ImageSelectRoundPortion::cutOut(src, QRectF(5, 5, 0.2, 0.2), QSizeF(200, 100)).size(), QSize(1, 1));
    // An enormous box is held to the largest allowed side instead of asking for a bitmap of that
    // size.
    EXPECT_EQ(ImageSelectRoundPortion::cutOut(src, QRectF(0, 0, 1e9, 1e9), QSizeF(200, 100)).width(),
        ImageSelectRoundPortion::MAX_SIDE);
    // A display width of zero gives no ratio between shown and source pixels, hence a null image.
    EXPECT_TRUE(ImageSelectRoundPortion::cutOut(src, QRectF(0, 0, 10, 10), QSizeF(0, 100)).isNull());
}

TEST(PhotoPick, EveryRoadReportsOnceOrNotAtAll)
{
    const QByteArray good = pngOf(coordinatePhoto(40, 30));
    struct Case {
        const char* name;
        std::function<void(ScriptedPhotoSource&)> script;
        // An empty optional differs from an error code: the pick must end without calling back at
        // all.
        std::optional<QString> code; // none: no report
        QString file;
    };
    // A script sets what its case changes and leaves the rest at the source's defaults, which
    // stand for granted access and a working library.
    const QList<Case> cases = {
        {"granted, picked, loaded", [&](ScriptedPhotoSource& s) { s.chosenItem = "/pics/a.png"; s.bytes = good; },
            CameraImageSelector::SUCCESS, "/pics/a.png"},
        {"asked, allowed", [&](ScriptedPhotoSource& s) {
             s.current = PhotoSource::Permission::NotDetermined;
             s.chosenItem = "/pics/b.png";
             s.bytes = good;
         }, CameraImageSelector::SUCCESS, "/pics/b.png"},
        {"no file named", [&](ScriptedPhotoSource& s) { s.bytes = good; }, CameraImageSelector::SUCCESS, QString()},
        {"loaded later", [&](ScriptedPhotoSource& s) { s.bytes = good; s.asynchronous = true; },
            CameraImageSelector::SUCCESS, QString()},
        {"no photo library", [](ScriptedPhotoSource& s) { s.browsing = false; },
            CameraImageSelector::ERROR_CAMERA_ROLL_NOT_SUPPORTED, QString()},
        {"asked, refused", [](ScriptedPhotoSource& s) {
             s.current = PhotoSource::Permission::NotDetermined;
             s.grantOnRequest = false;
         }, CameraImageSelector::ERROR_PERMISSION_NOT_ALLOWED, QString()},
        {"denied before, asked, refused", [](ScriptedPhotoSource& s) {
             // An earlier denial doesn't end the pick by itself: permission is asked for again,
             // and the refusal then gives the same code as a first one.
             s.current = PhotoSource::Permission::Denied;
             s.grantOnRequest = false;
         }, CameraImageSelector::ERROR_PERMISSION_NOT_ALLOWED, QString()},
        {"not a picture", [](ScriptedPhotoSource& s) { s.bytes = "not an image"; },
            CameraImageSelector::ERROR_LOADING_IMAGE, QString()},
        {"later load fails", [](ScriptedPhotoSource& s) { s.asynchronous = true; s.failAsyncLoad = true; },
            CameraImageSelector::ERROR_LOADING_IMAGE, QString()},
        {"browser cancelled", [](ScriptedPhotoSource& s) { s.cancelBrowser = true; }, std::nullopt, QString()},
        {"cannot ask", [](ScriptedPhotoSource& s) {
             // When permission can't even be requested, the pick ends as silently as a cancelled
             // browser does.
             s.current = PhotoSource::Permission::NotDetermined;
             s.requestPossible = false;
         }, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        // A fresh source for each case keeps one script's flags out of the next.
        ScriptedPhotoSource source;
        c.script(source);
        Outcome o;
        // The pick isn't deleted here. The guarded pointer turns null once the pick has deleted
        // itself, which is what the test looks for.
        QPointer<CameraImageSelector> pick = CameraImageSelector::getImage(recordInto(o), &source);
        QCoreApplication::processEvents();
        // Deferred deletions aren't carried out by processEvents(), so they are flushed
        // explicitly; otherwise the pick would still exist at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pick.isNull()) << c.name << ": the pick is dropped when it ends";
        if (!c.code) {
            EXPECT_EQ(o.reports, 0) << c.name;
            continue;
        }
        ASSERT_EQ(o.reports, 1) << c.name;
        EXPECT_EQ(o.code, *c.code) << c.name;
        EXPECT_EQ(o.file, c.file) << c.name;
        if (*c.code == CameraImageSelector::SUCCESS) {
            EXPECT_EQ(o.picture.size(), QSize(40, 30)) << c.name;
            EXPECT_FALSE(o.smoothing) << c.name;
        } else {
            EXPECT_TRUE(o.picture.isNull()) << c.name;
        }
        // Later events of the library reach no finished pick.
        emit source.selected(QStringLiteral("x"));
        emit source.loaded(good);
        EXPECT_EQ(o.reports, 1) << c.name;
    }
}

namespace {

// Holds an opened crop view with the two children the tests work on, and counts the cuts it
// delivers. The view, sheet and flick pointers are borrowed, and the view may delete itself when
// it closes.
class CropTest : public ::testing::Test {
protected:
    void open(const QImage& photo)
    {
        view = ImageSelectRoundPortion::create(photo, [this](const QImage& cut) {
            ++results;
            result = cut;
        });
        ASSERT_TRUE(view);
        // The scene settles first, so the layout is done before children are looked up and
        // measured.
        scene.settle();
        sheet = qobject_cast<TouchSheet*>(Scene::child(view, "sheet"));
        flick = Scene::child(view, "scrollCon");
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(flick);
    }
    // Qt Quick holds a touch move back until the next frame, as a screen does.
    void frame()
    {
        scene.window->requestUpdate();
        QTest::qWait(20);
    }
    // The sheet's position is the centre of the selector, given in its parent's coordinates.
    // Mapping it through the parent leaves the sheet's own scale and rotation out.
    QPointF sheetCenterInScene() const { return sheet->parentItem()->mapToScene(sheet->position()); }

    Scene scene;
    QPointingDevice* touch = QTest::createTouchDevice();
    ImageSelectRoundPortion* view = nullptr;
    TouchSheet* sheet = nullptr;
    QQuickItem* flick = nullptr;
    int results = 0;
    QImage result;
};

} // namespace

TEST_F(CropTest, SelectorStartsInTheMiddleAndOkCutsItsBox)
{
    const QImage photo = coordinatePhoto(800, 1000);
    open(photo);
    // The pop-up fills the phone's stage; the selector starts at its centre.
    EXPECT_EQ(view->width(), 360);
    EXPECT_EQ(view->height(), 640);
    EXPECT_EQ(sheet->position(), QPointF(180, 320));
    // The sheet sits above the photo and below the OK button and the close icon.
    const QList<QQuickItem*> kids = view->childItems();
    // Among siblings with equal z, a later child is drawn above an earlier one, so the order of
    // indexes is the stacking order.
    EXPECT_LT(kids.indexOf(flick), kids.indexOf(sheet));
    EXPECT_LT(kids.indexOf(sheet), kids.indexOf(Scene::child(view, "okButton")));

    scene.click(Scene::child(view, "okButton"));
    ASSERT_EQ(results, 1);
    EXPECT_EQ(result.size(), QSize(128, 128));
    // The selector starts 128 wide, so its box begins 64 left of and above the centre (180, 320),
    // at (116, 256).
    EXPECT_EQ(result.pixel(0, 0), photo.pixel(180 - 64, 320 - 64));
    EXPECT_EQ(PopupManager::instance()->count(), 0);
}

TEST_F(CropTest, ScrollingThePhotoAndScalingTheSelectorChangeTheCut)
{
    const QImage photo = coordinatePhoto(800, 1000);
    open(photo);
    flick->setProperty("contentX", 100);
    flick->setProperty("contentY", 50);
    QRectF box = view->selectorBoxInImage();
    // The scroll offset adds to the box's corner in the view: 116 + 100 = 216 and 256 + 50 = 306.
    EXPECT_EQ(box.topLeft(), QPointF(216, 306));

    // Two fingers spread from 40 to 80 points apart around the selector's centre.
    const QPoint c = sheetCenterInScene().toPoint();
    QTest::touchEvent(scene.window, touch).press(0, c + QPoint(-20, 0)).press(1, c + QPoint(20, 0));
    frame();
    QTest::touchEvent(scene.window, touch).move(0, c + QPoint(-40, 0)).move(1, c + QPoint(40, 0));
    frame();
    QTest::touchEvent(scene.window, touch).release(0, c + QPoint(-40, 0)).release(1, c + QPoint(40, 0));
    frame();
    scene.settle();
    EXPECT_DOUBLE_EQ(sheet->scale(), 2.0);
    // The fingers moved apart evenly, so their midpoint, and with it the selector's centre, stays
    // in place.
    EXPECT_EQ(sheetCenterInScene(), QPointF(c));
    box = view->selectorBoxInImage();
    EXPECT_NEAR(box.width(), 256, 0.01);
    // The centre is at 180 + 100 = 280 in the photo, and half of the doubled box is 128, giving
    // 152.
    EXPECT_NEAR(box.x(), 280 - 128, 0.01);

    view->ok();
    ASSERT_EQ(results, 1);
    EXPECT_EQ(result.size(), QSize(256, 256));
    EXPECT_EQ(result.pixel(0, 0), photo.pixel(152, 370 - 128));
}

TEST_F(CropTest, OneFingerDragsAndAOneFingerMoveMidPinchDragsToo)
{
    open(coordinatePhoto(800, 1000));
    const QPoint c = sheetCenterInScene().toPoint();
    QTest::touchEvent(scene.window, touch).press(0, c);
    frame();
    QTest::touchEvent(scene.window, touch).move(0, c + QPoint(30, -20));
    frame();
    QTest::touchEvent(scene.window, touch).release(0, c + QPoint(30, -20));
    frame();
    // The sheet follows the finger's (30, -20) from its start at (180, 320).
    EXPECT_EQ(sheet->position(), QPointF(210, 300));

    const QPoint d = sheetCenterInScene().toPoint();
    QTest::touchEvent(scene.window, touch).press(0, d + QPoint(-20, 0)).press(1, d + QPoint(20, 0));
    frame();
    QTest::touchEvent(scene.window, touch).move(0, d + QPoint(-10, 15)).move(1, d + QPoint(20, 0));
    frame();
    // One finger moved by (10, 15) while the other stayed. The sheet takes that whole step, from
    // (210, 300) to (220, 315), not the half step of the midpoint.
    EXPECT_EQ(sheet->position(), QPointF(220, 315));
    EXPECT_DOUBLE_EQ(sheet->scale(), 1.0);
    // Turning two fingers doesn't rotate the selector.
    QTest::touchEvent(scene.window, touch).move(0, d + QPoint(0, 25)).move(1, d + QPoint(30, 50));
    frame();
    // The line between the fingers went from (30, -15) to (30, 25), so its angle did change.
    EXPECT_DOUBLE_EQ(sheet->rotation(), 0.0);
    QTest::touchEvent(scene.window, touch).release(0, d + QPoint(0, 25)).release(1, d + QPoint(30, 50));
    frame();
}

TEST_F(CropTest, TwoFingersTurnAndSpreadASheetThatMayRotate)
{
    auto* content = scene.make(QStringLiteral("Rectangle { width: 100; height: 60; color: 'orange' }"));
    auto* free = new TouchSheet(content, true, scene.stage);
    free->moveTo(200, 200);
    // The content is shifted by half its 100 x 60 size, which puts the sheet's origin in its
    // middle.
    EXPECT_EQ(content->position(), QPointF(-50, -30));
    // The point of the content under the first finger.
    const QPointF grip = free->mapFromScene(QPointF(180, 200));

    // Fingers at (180,200) and (220,200) turn a quarter round and spread to twice their distance.
    QTest::touchEvent(scene.window, touch).press(0, QPoint(180, 200)).press(1, QPoint(220, 200));
    frame();
    QTest::touchEvent(scene.window, touch).move(0, QPoint(200, 160)).move(1, QPoint(200, 240));
    frame();
    EXPECT_NEAR(free->rotation(), 90, 1e-9);
    EXPECT_NEAR(free->scale(), 2, 1e-9);
    // The grip is 20 left of the centre. Doubled and turned a quarter it lies 40 above (200, 200),
    // exactly where the first finger now is.
    const QPointF under = free->mapToScene(grip);
    EXPECT_NEAR(under.x(), 200, 1e-6);
    EXPECT_NEAR(under.y(), 160, 1e-6);

    // Three fingers move nothing.
    QTest::touchEvent(scene.window, touch).stationary(0).stationary(1).press(2, QPoint(190, 200));
    frame();
    // Read after the third finger is down, so only the following move is measured.
    const QPointF before = free->position();
    QTest::touchEvent(scene.window, touch).move(0, QPoint(210, 170)).move(1, QPoint(210, 250)).move(2, QPoint(200, 210));
    frame();
    EXPECT_EQ(free->position(), before);
    QTest::touchEvent(scene.window, touch).release(0, QPoint(210, 170)).release(1, QPoint(210, 250)).release(2, QPoint(200, 210));
    frame();

    free->dispose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CropTest, DoubleTapBringsTheSelectorToTheFront)
{
    open(coordinatePhoto(800, 1000));
    QQuickItem* ok = Scene::child(view, "okButton");
    QQuickItem* close = Scene::child(view, "cancelButton");
    // Put the selector over the OK button, where the button would win the touch.
    sheet->moveTo(view->width() / 2, ok->y() + ok->height() / 2);
    EXPECT_LT(view->childItems().indexOf(sheet), view->childItems().indexOf(close));

    // 50 above the centre is still inside the selector, whose half side is 64.
    const QPoint p = sheetCenterInScene().toPoint() + QPoint(0, -50);
    for (int i = 0; i < 2; ++i) {
        QTest::touchEvent(scene.window, touch).press(0, p);
        frame();
    frame();
        QTest::touchEvent(scene.window, touch).release(0, p);
        frame();
    frame();
    }
    scene.settle();
    // The last child is the topmost one, and no cut may have been made by the taps.
    EXPECT_EQ(view->childItems().last(), sheet);
    EXPECT_EQ(results, 0);
}

TEST_F(CropTest, CancelClosesWithoutACut)
{
    open(coordinatePhoto(300, 300));
    // Closing deletes the view, so the raw pointer can't be used to find out whether it is gone.
    QPointer<ImageSelectRoundPortion> guard(view);
    scene.click(Scene::child(view, "cancelButton"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(PopupManager::instance()->count(), 0);
}

TEST_F(CropTest, Screenshot)
{
    // The photo is larger than the 360 x 640 stage both ways, which leaves room for the scroll
    // offsets set next.
    open(scenicPhoto(520, 900));
    flick->setProperty("contentX", 60);
    flick->setProperty("contentY", 90);
    sheet->moveTo(250, 330);
    const QString path = scene.save(QStringLiteral("crop_view"));
    EXPECT_FALSE(QImage(path).isNull());
}
