#pragma once

#include "platform/FrameClock.h"
#include "util/LocalizationHelper.h"
#include "view/helpers/Theme.h"
#include "view/helpers/PopupManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace felt::test {

// A window with a stage and the pop-up layer, on the manual frame clock.
class Scene {
public:
    explicit Scene(int w = 400, int h = 720)
    {
        FrameClock::instance()->setManual(true);
        static const bool textsLoaded = [] {
            Theme::installFontSwitch();
            LocalizationHelper::init();
            return true;
        }();
        Q_UNUSED(textsLoaded);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.loadData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport Felt\n"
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
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
    }
    ~Scene() { PopupManager::instance()->removeAllPopUps(); }

    QQuickItem* make(const QString& qml)
    {
        QQmlComponent c(&engine);
        c.setData((QStringLiteral("import QtQuick\nimport QtQuick.Controls.Basic\nimport Felt\n") + qml).toUtf8(),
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
    void click(QQuickItem* item) { QTest::mouseClick(window, Qt::LeftButton, {}, center(item)); settle(); }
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
