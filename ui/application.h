#pragma once

#include <QApplication>

#include <memory>

// The application object. An exception that escapes an event handler does not end the program:
// it is shown in a message box, and the program carries on with the next event.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    // Opens the window system and sets the program's icon and desktop entry id; argc and argv must
    // outlive the object.
    TApplication(int &argc, char **argv);

    // Creates the application object for the program called programName. Where no window can be
    // opened, prints one line saying why on standard error and ends the process with status 1.
    static std::unique_ptr<TApplication> open(int &argc, char **argv, const char *programName);

    // Delivers event to receiver as QApplication does; an exception thrown on the way is caught,
    // its message shown in a message box, and false returned.
    bool notify(QObject *receiver, QEvent *event) override;
};
