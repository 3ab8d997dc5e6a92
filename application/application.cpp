#include "application.h"

#include "config-shared-birthday.h"
#include "windowsystemguard.h"

#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QTranslator>

#include <exception>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Lets the desktop match the window to its menu entry, and so to the entry's name and icon.
    setDesktopFileName(QStringLiteral(SHARED_BIRTHDAY_APP_ID));
    installTranslations();
}

namespace {

// Loads the program's catalogue in the first of the user's languages that has one, stopping at
// English, which the program is written in (QTranslator::load(QLocale, ...) itself would pass over
// a first choice of English for a later language that has a catalogue); for English, or a
// language without a catalogue, the English one, which holds the plural forms only. Returns
// whether a language other than English was loaded.
bool loadProgramCatalogue(QTranslator &translator)
{
    const QString folder = QStringLiteral(":/translations");
    for (const QString &language : QLocale().uiLanguages()) {
        const QString code = QLocale(language).name().section(u'_', 0, 0);
        if (code == QLatin1String("en") || code == QLatin1String("C"))
            break;
        if (translator.load(QLatin1String("shared-birthday_") + code, folder))
            return true;
    }
    // Built into the program, so it is there.
    [[maybe_unused]] const bool english =
        translator.load(QStringLiteral("shared-birthday_en"), folder);
    return false;
}

} // namespace

void TApplication::installTranslations()
{
    auto *own = new QTranslator(this);
    const bool translated = loadProgramCatalogue(*own);
    installTranslator(own);
    // Qt's own texts (the standard buttons of its dialogs) in the same language, so that a window
    // does not mix two.
    auto *qt = new QTranslator(this);
    if (translated &&
        qt->load(QLatin1String("qtbase_") + own->language().section(u'_', 0, 0),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qt);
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
