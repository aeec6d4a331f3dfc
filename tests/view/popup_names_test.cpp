// Every pop-up name the code opens, opened through the real pop-up manager on
// the real pop-up layer; and what a pop-up leaves behind when it goes.
#include "PrintQString.h"
#include "ViewHarness.h"

#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/services/BuildInfo.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace felt;

namespace {

// Names passed as literals to the manager's pop and createItem, and to the
// pop-up manager from QML, anywhere in the sources.
QSet<QString> namesOpenedInTheSources(bool withDeveloperScreens)
{
    static const QRegularExpression cpp(
        QStringLiteral(R"re((?:->|\.)(?:pop|createItem)\(\s*QStringLiteral\("([A-Za-z_0-9]+)"\))re"));
    static const QRegularExpression qml(QStringLiteral(R"re(PopupManager\.pop\(\s*"([A-Za-z_0-9]+)")re"));
    QSet<QString> names;
    QDirIterator it(QStringLiteral(FELT_SOURCE_DIR), { QStringLiteral("*.cpp"), QStringLiteral("*.qml") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/PopupManager.cpp")))
            continue;
        // The developer screens are built only into developer builds.
        if (!withDeveloperScreens && path.contains(QLatin1String("/view/_TEST/")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        auto m = (path.endsWith(QLatin1String(".qml")) ? qml : cpp).globalMatch(text);
        while (m.hasNext())
            names.insert(m.next().captured(1));
    }
    return names;
}

bool moduleHas(QQmlEngine& engine, const QString& type)
{
    QQmlComponent c(&engine);
    c.setData((BuildInfo::imports() + QStringLiteral("%1 {}\n").arg(type)).toUtf8(), QUrl());
    return c.isReady();
}

int overlaysOn(QQuickItem* layer)
{
    int n = 0;
    for (QQuickItem* child : layer->childItems())
        for (const QMetaObject* mo = child->metaObject(); mo; mo = mo->superClass())
            if (QString::fromLatin1(mo->className()).startsWith(QLatin1String("ModalOverlay_QMLTYPE"))) {
                ++n;
                break;
            }
    return n;
}

class PopupNames : public ::testing::Test {
protected:
    void TearDown() override { PopupManager::instance()->removeAllPopUps(); }
    felt::test::Scene scene{ 360, 640 };
};

} // namespace

TEST_F(PopupNames, EveryNameTheCodeOpensShowsAPopUp)
{
    const QSet<QString> names = namesOpenedInTheSources(moduleHas(scene.engine, QStringLiteral("DebugScreenView")));
    // The scan itself: the login dialog and the network-error dialog of the
    // connection guards are among the names.
    ASSERT_TRUE(names.contains("LoginDialogView"));
    ASSERT_TRUE(names.contains("NetworkErrorDialog"));
    ASSERT_GT(names.size(), 15);

    // Pop-ups not built yet; each leaves this list when it exists.
    const QSet<QString> notBuiltYet{};
    PopupManager* pm = PopupManager::instance();
    QSet<QString> missing;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        if (name == QLatin1String("LabelHelper"))
            continue; // the alert's label, made through the manager but never a pop-up itself
        if (!moduleHas(scene.engine, name) && !moduleHas(scene.engine, name + QStringLiteral("View"))) {
            missing.insert(name);
            continue;
        }
        QQuickItem* item = pm->pop(name);
        ASSERT_NE(item, nullptr) << "nothing shows";
        scene.settle();
        EXPECT_TRUE(pm->isPopUp(item));
        EXPECT_TRUE(item->isVisible());
        EXPECT_GT(item->width() * item->height(), 0) << "a pop-up with no area shows nothing";
        EXPECT_EQ(item->parentItem(), pm->layer());
        pm->removePopUp(item);
        scene.settle();
        EXPECT_FALSE(pm->isPopUp(item));
        // Some pop up an alert of their own when opened bare (no connection).
        pm->removeAllPopUps();
        scene.settle();
        EXPECT_EQ(overlaysOn(pm->layer()), 0);
    }
    QStringList got = missing.values(), want = notBuiltYet.values();
    got.sort();
    want.sort();
    EXPECT_EQ(got, want);
}

TEST_F(PopupNames, ALogicNameOpensItsViewAndTheViewNameTheSame)
{
    PopupManager* pm = PopupManager::instance();
    for (const QString name : { "LoginDialog", "SelectRegisterUnregisterDialog" }) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem* byLogic = pm->pop(name);
        ASSERT_NE(byLogic, nullptr);
        QQuickItem* byView = pm->pop(name + QStringLiteral("View"));
        ASSERT_NE(byView, nullptr);
        EXPECT_EQ(QString::fromLatin1(byLogic->metaObject()->className()).section(QLatin1Char('_'), 0, 0),
            QString::fromLatin1(byView->metaObject()->className()).section(QLatin1Char('_'), 0, 0));
        EXPECT_NE(byLogic->property("logic").value<QObject*>(), nullptr) << "the view holds its logic";
        pm->removeAllPopUps();
    }
    // A name that is neither opens nothing, and leaves no overlay.
    EXPECT_EQ(pm->pop(QStringLiteral("NoSuchDialog")), nullptr);
    EXPECT_EQ(pm->count(), 0);
    EXPECT_EQ(overlaysOn(pm->layer()), 0);
}

TEST_F(PopupNames, APopUpDeletedByItsOwnerTakesItsOverlayAlong)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* below = pm->pop(QStringLiteral("NetworkErrorDialog"));
    QQuickItem* owned = pm->pop(QStringLiteral("LoginDialog"));
    ASSERT_TRUE(below && owned);
    scene.settle();
    ASSERT_EQ(overlaysOn(pm->layer()), 2);
    delete owned;
    scene.settle();
    EXPECT_EQ(pm->count(), 1);
    EXPECT_EQ(pm->topPopUp(), below);
    EXPECT_EQ(overlaysOn(pm->layer()), 1);
    // The overlay left is the one under the remaining pop-up: a tap reaches it.
    const QString shot = scene.save(QStringLiteral("popup_owner_deleted"));
    Q_UNUSED(shot);
    below->deleteLater();
    scene.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scene.settle();
    EXPECT_EQ(pm->count(), 0);
    EXPECT_EQ(overlaysOn(pm->layer()), 0);
}

TEST_F(PopupNames, TheLoggedInGuardShowsTheLoginDialog)
{
    // The guard's own road, no opener set: what a logged-out tap behind it reaches.
    NetworkHelper::setLoginDialogOpener({});
    NetworkHelper::showLogin();
    scene.settle();
    QQuickItem* dialog = PopupManager::instance()->topPopUp();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->findChild<QQuickItem*>(QStringLiteral("usernameInput")), nullptr);
    EXPECT_TRUE(PopupManager::instance()->isModal(dialog));
    scene.save(QStringLiteral("popup_login_from_guard"));
}
