#include "application.h"

#include "accessibleinterfaces.h"
#include "config-shared-birthday.h"
#include "windowsystemguard.h"

#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>

#include <exception>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    QIcon icon;
    for (const int size : {32, 64, 128, 256}) {
        // Read as PNG outright: left to guess, the reader would load every image-format plugin.
        QImageReader reader(QStringLiteral(":/icons/shared-birthday-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    setWindowIcon(icon);
    // Lets the desktop match the window to its menu entry, and so to the entry's name and icon.
    setDesktopFileName(QStringLiteral(SHARED_BIRTHDAY_APP_ID));
    installAccessibleInterfaces();
}

std::unique_ptr<TApplication> TApplication::open(int &argc, char **argv, const char *programName)
{
    const WindowSystemGuard guard(programName);
    return std::make_unique<TApplication>(argc, argv);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        message = QString::fromLocal8Bit(error.what());
    } catch (...) {
        message = tr("An unexpected error occurred.");
    }
    // Shown outside the catch block, so that the box's own event loop runs with no exception in
    // flight. No parent: the box keeps the desktop's font rather than the window's small one.
    QMessageBox::critical(nullptr, applicationDisplayName(), message);
    return false;
}
