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
    // Lets the desktop match the window to its menu entry, and so to the entry's name and icon.
    setDesktopFileName(QStringLiteral(SHARED_BIRTHDAY_APP_ID));
    installAccessibleInterfaces();
}

QIcon TApplication::programIcon()
{
    // Read as PNG outright: left to guess, the reader would load every image-format plugin. The
    // larger sizes are the picture enlarged pixel for pixel, as the installed icons are, so they
    // are made from it rather than decoded.
    QImageReader reader(QStringLiteral(":/icons/shared-birthday-32.png"), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    QIcon icon;
    for (const int size : {32, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(
            picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return icon;
}

void TApplication::shareIconWithDialogs()
{
    if (windowIcon().isNull())
        setWindowIcon(programIcon());
}

std::unique_ptr<TApplication> TApplication::open(int &argc, char **argv, const char *programName)
{
    const WindowSystemGuard guard(programName, argv[0]);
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
    shareIconWithDialogs();
    QMessageBox::critical(nullptr, applicationDisplayName(), message);
    return false;
}
