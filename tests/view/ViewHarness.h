#pragma once

#include "LayoutRules.h"
#include "RoadHelpers.h"
#include "platform/FrameClock.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/Theme.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Stage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace felt::test {

// The stage sizes the app has: phones and tablets, both ways up.
inline constexpr QSize PHONE_PORTRAIT { 360, 640 };
inline constexpr QSize PHONE_LANDSCAPE { 640, 360 };
inline constexpr QSize TALL_PHONE { 412, 915 };
inline constexpr QSize TABLET_PORTRAIT { 800, 1280 };
inline constexpr QSize TABLET_LANDSCAPE { 1280, 800 };

// A window with a stage and the pop-up layer, on the manual frame clock. The
// window is the app's stage, a phone held upright unless a test says otherwise.
class Scene {
public:
    explicit Scene(QSize size) : Scene(size.width(), size.height()) {}
    explicit Scene(int w = PHONE_PORTRAIT.width(), int h = PHONE_PORTRAIT.height())
    {
        FrameClock::instance()->setManual(true);
        static const bool textsLoaded = [] {
            Theme::installFontSwitch();
            LocalizationHelper::init();
            return true;
        }();
        Q_UNUSED(textsLoaded);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.loadData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport Felt\nimport FeltScreens\n"
                                       "Window { width: %1; height: %2; visible: true; color: '#0B3D2E'\n"
                                       "  property alias stage: stage\n"
                                       "  Item { id: stage; anchors.fill: parent }\n"
                                       "  PopupLayer {} }\n")
                            .arg(w)
                            .arg(h)
                            .toUtf8());
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        if (window) {
            stage = window->property("stage").value<QQuickItem*>();
            Stage::instance()->setWindow(window);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
    }
    ~Scene()
    {
        PopupManager::instance()->removeAllPopUps();
        if (Stage::instance()->window() == window)
            Stage::instance()->setWindow(nullptr);
    }

protected:
    // A window that comes from elsewhere (the client's own, loaded later): the
    // deriving fixture sets `window` and `stage`.
    struct NoWindow {};
    explicit Scene(NoWindow) {}

public:
    // A resize or a rotation of the device: the window takes the new size.
    void resize(QSize size)
    {
        window->resize(size);
        settle();
    }

    QQuickItem* make(const QString& qml)
    {
        QQmlComponent c(&engine);
        c.setData((QStringLiteral("import QtQuick\nimport QtQuick.Controls.Basic\nimport Felt\nimport FeltScreens\n") + qml).toUtf8(),
            QUrl(QStringLiteral("qrc:/test.qml")));
        QObject* o = c.create();
        if (!o) {
            ADD_FAILURE() << c.errorString().toStdString();
            return nullptr;
        }
        auto* item = qobject_cast<QQuickItem*>(o);
        item->setParent(stage);
        item->setParentItem(stage);
        settle();
        return item;
    }

    void settle()
    {
        QCoreApplication::processEvents();
        FrameClock::instance()->advance(0.016);
        QCoreApplication::processEvents();
    }

    // Waits in real time for a condition, settling the scene between looks.
    template <class F>
    bool waitFor(F&& f, int ms = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                settle();
                return f();
            },
            ms);
    }

    QPoint center(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A control whose centre lies below the fold is scrolled into view first,
    // as a person would before tapping it.
    void click(QQuickItem* item)
    {
        bringIntoView(item);
        QTest::mouseClick(window, Qt::LeftButton, {}, center(item));
        settle();
    }
    void bringIntoView(QQuickItem* item)
    {
        if (!scrollIntoView(item))
            settle();
    }
    void clickAt(QPoint p) { QTest::mouseClick(window, Qt::LeftButton, {}, p); settle(); }
    // A finger held on the item past the long-press time, then lifted.
    void longPress(QQuickItem* item)
    {
        const QPoint p = center(item);
        QTest::mousePress(window, Qt::LeftButton, {}, p);
        QTest::qWait(1100);
        QTest::mouseRelease(window, Qt::LeftButton, {}, p);
        settle();
    }

    // Taps a pop-up's close X as a person would: it must lie wholly on the
    // stage with nothing over it; the pop-up is gone once the tap ends.
    void tapCloseOf(QQuickItem* popup)
    {
        ASSERT_TRUE(popup);
        window->grabWindow();
        QQuickItem* close = nullptr;
        for (QQuickItem* c : popup->findChildren<QQuickItem*>())
            if (LayoutRules::isOfType(c, QStringLiteral("CloseXIcon")) && c->isVisible())
                close = c;
        ASSERT_TRUE(close) << "the pop-up has a close X";
        const QRectF r = close->mapRectToScene(QRectF(0, 0, close->width(), close->height()));
        ASSERT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(r)) << "the close X lies off the stage";
        QQuickItem* hit = LayoutRules(window).tapTargetAt(r.center());
        ASSERT_TRUE(hit && (hit == close || close->isAncestorOf(hit))) << "something lies over the close X";
        QPointer<QQuickItem> guard(popup);
        click(close);
        EXPECT_TRUE(waitFor([&] { return !guard || !PopupManager::instance()->isPopUp(guard); }));
    }
    QImage grab()
    {
        settle();
        return window->grabWindow();
    }
    QString save(const QString& name)
    {
        const QString dir = QDir::current().absoluteFilePath(QStringLiteral("screenshots"));
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        grab().save(path);
        return path;
    }

    static QQuickItem* child(QObject* root, const char* property)
    {
        return root->property(property).value<QQuickItem*>();
    }

    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QQuickItem* stage = nullptr;
};

} // namespace felt::test
