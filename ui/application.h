#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler does not end the program:
// it is shown in a message box, and the program carries on with the next event.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    // Opens the window system and sets the program's icon; argc and argv must outlive the object.
    TApplication(int &argc, char **argv);

    // Delivers event to receiver as QApplication does; an exception thrown on the way is caught,
    // its message shown in a message box, and false returned.
    bool notify(QObject *receiver, QEvent *event) override;
};
