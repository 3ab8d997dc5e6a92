#pragma once

#include <QApplication>
#include <QIcon>

#include <memory>

// The application object. An exception that escapes an event handler does not end the program:
// it is shown in a message box, and the program carries on with the next event.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    // Opens the window system, sets the program's desktop entry id and installs the windows'
    // translations for the user's languages (the program opens the messages' catalogue, shared
    // with the options, itself); argc and argv must outlive the object.
    TApplication(int &argc, char **argv);

    // Returns the program's icon at 32, 64, 128 and 256 pixels. The window sets it as its own
    // before it is shown: an application-wide icon set as early would be sent to the X server
    // twice, once as the window is made and again as it is shown.
    static QIcon programIcon();
    // Gives every window from now on the program's icon, as a message box is about to open; done
    // at start-up, it would send the main window's icon again.
    static void shareIconWithDialogs();

    // Creates the application object for the program called programName. Where no window can be
    // opened, prints one line saying why on standard error and ends the process with status 1.
    static std::unique_ptr<TApplication> open(int &argc, char **argv, const char *programName);

    // Delivers event to receiver as QApplication does; an exception thrown on the way is caught,
    // its message shown in a message box, and false returned.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void installTranslations();
};
