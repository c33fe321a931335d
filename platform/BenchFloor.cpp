/*
 * Opens a maximized Qt main window with a File menu whose Exit item quits, and an empty client
 * area that fills its own background. If a welcome text is given, it shows that text once in a
 * message box, then returns the event loop's exit code.
 */
#include "BenchFloor.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

int AfxBenchBareWindowMain(int argc, char** argv, const char* welcome)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    window.showMaximized();
    if (welcome)
        QTimer::singleShot(0, &window, [&window, welcome] {
            QMessageBox box(&window);
            box.setWindowTitle(QStringLiteral("Bare Qt window"));
            box.setText(QString::fromLatin1(welcome));
            // Plain text, so markup in the welcome string is shown as written.
            box.setTextFormat(Qt::PlainText);
            box.exec();
        });
    return app.exec();
}
