/*
 * Runs all the tests in one process, setting the environment variables before the application
 * object exists, because Qt reads the platform name while constructing it.
 */
#include "platform/BackEndModule.h"
#include "platform/ErrorGuard.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never need a display, also when CTest lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::temp().filePath(QStringLiteral("plx-test-runtime"));
        QDir().mkpath(runtime);
        // Qt expects a runtime folder that only its owner can enter.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags from argc and argv.
    PlxApplication app(argc, argv);
    setBackEndFolders({QStringLiteral(PLX_PROGRAM_DIR)});
    return RUN_ALL_TESTS();
}
