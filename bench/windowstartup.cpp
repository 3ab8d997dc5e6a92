// Starts the program's window as the program does, waits until the table is filled and painted,
// and quits. Timed as a whole process by startup.sh.

#include "application.h"
#include "form1.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <memory>

namespace {

// Quits the application once its table panel has painted all the rows.
class QuitWhenTablePainted : public QObject
{
public:
    explicit QuitWhenTablePainted(QPlainTextEdit *table) : m_table(table)
    {
        table->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The header alone is 4 lines; the filled table has 103 and a final empty one.
        if (event->type() == QEvent::Paint && m_table->document()->blockCount() > 100)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }

private:
    QPlainTextEdit *m_table;
};

} // namespace

int main(int, char *argv[])
{
    int qtArgc = 1;
    const std::unique_ptr<TApplication> application =
        TApplication::open(qtArgc, argv, "window_startup");
    TForm1 Form1;
    const QuitWhenTablePainted quit(Form1.findChild<QPlainTextEdit *>(QStringLiteral("Memo2")));
    Form1.show();
    Form1.activateWindow();
    return application->exec();
}
