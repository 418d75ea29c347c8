#include <QGuiApplication>

#include <gtest/gtest.h>

// Report layout measures text and renders pages: that needs a GUI
// application (the tests run on the offscreen platform).
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
