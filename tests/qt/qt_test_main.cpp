#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include "platform/platform_factory.h"
#include "qt/qt_test_platform.h"

namespace {

orv::Platform* platformUnderTest = nullptr;

}  // namespace

// The one Qt object behind every user-interface service.
orv::QtUi& orv::testing::ui() { return dynamic_cast<orv::QtUi&>(platformUnderTest->services().dialogs); }

orv::Services orv::testing::services() { return platformUnderTest->services(); }

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // What the program remembers goes into settings of the run's own.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    auto platform = orv::createPlatform(argc, argv);
    platformUnderTest = platform.get();
    return RUN_ALL_TESTS();
}
