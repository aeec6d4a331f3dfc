#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QDir>
#include <QTemporaryDir>
#ifdef FELT_TEST_GUI
#include "platform/ProgramModules.h"
#include "view/QmlModules.h"

#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    // Tests never read or write a user's settings or files, and test processes
    // that ctest runs side by side never share theirs: each gets its own home.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/felt-test-home-XXXXXX"));
    if (home.isValid())
        qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
#ifdef FELT_TEST_GUI
    // UI tests are headless, also when ctest lists them without its environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
#ifdef FELT_TEST_GUI
    // The client's own libraries (audio, positioning) sit beside the client,
    // not the test programs.
    felt::ProgramModules::setExtraDirectory(QStringLiteral(FELT_MODULE_DIR));
#endif
    TestApplication::setOrganizationName(QStringLiteral("felt-tests"));
    TestApplication::setApplicationName(QStringLiteral("felt-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
