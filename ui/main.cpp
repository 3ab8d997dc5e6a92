// shared-birthday: the window that explains the shared-birthday problem and shows its table.

#include "application.h"
#include "form1.h"

#include <memory>

int main(int, char *argv[])
{
    // The program takes no options: Qt is shown the program's name only.
    int qtArgc = 1;
    const std::unique_ptr<TApplication> application =
        TApplication::open(qtArgc, argv, "shared-birthday");

    TForm1 Form1;
    Form1.show();
    // Without a window manager, X11 never activates a new window by itself, and the table is
    // filled on the first activation.
    Form1.activateWindow();
    return application->exec();
}
