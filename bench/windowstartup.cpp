// Starts the program's window as the program does, waits until the table is filled and painted,
// and quits. Timed as a whole process by startup.sh.

#include "application.h"
#include "catalogue.h"
#include "form1.h"
#include "quitwhenpainted.h"

#include <QPlainTextEdit>

#include <memory>

int main(int, char *argv[])
{
    birthday::openCatalogue();
    int qtArgc = 1;
    const std::unique_ptr<TApplication> application =
        TApplication::open(qtArgc, argv, "window_startup");
    TForm1 Form1;
    // The header alone is 4 lines; the filled table has 103 and a final empty one.
    auto *table = Form1.findChild<QPlainTextEdit *>(QStringLiteral("Memo2"));
    QuitWhenPainted quit([table] { return table->document()->blockCount() > 100; });
    table->viewport()->installEventFilter(&quit);
    Form1.show();
    Form1.activateWindow();
    return application->exec();
}
