#include "BenchFloor.h"

#include "SoundOut.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

int AfxBenchBareWindowMain(int argc, char** argv, const char* welcome, const void* sound, std::size_t soundSize)
{
    QApplication app(argc, argv);
    if (sound)
        AfxPrepareSound("Bare Qt window");
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    // The screen's size before the window manager's say, as the games take
    // it: without a window manager nobody maximizes, and a floor of Qt's
    // default 200 x 100 pixels would spare the screen-sized buffer.
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    if (sound)
        AfxPlayWave(sound, soundSize, "Bare Qt window");
    if (welcome)
        QTimer::singleShot(0, &window, [&window, welcome] {
            QMessageBox box(&window);
            box.setWindowTitle(QStringLiteral("Bare Qt window"));
            box.setText(QString::fromLatin1(welcome));
            box.setTextFormat(Qt::PlainText);
            box.exec();
        });
    return app.exec();
}
