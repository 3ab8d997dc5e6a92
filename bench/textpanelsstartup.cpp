// A second baseline for windowstartup.cpp: the same size of window with just two text panels
// where the program has its explanation and table, each with one line of text, shown, painted
// once, and closed. It tells what Qt's text panels cost by themselves.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

class QuitWhenPainted : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int, char *argv[])
{
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QuitWhenPainted window;
    window.resize(792, 566);
    auto *explanation = new QPlainTextEdit(QStringLiteral("Explanation"), &window);
    explanation->setGeometry(16, 8, 433, 489);
    explanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *table = new QPlainTextEdit(QStringLiteral("Table"), &window);
    table->setGeometry(488, 16, 289, 481);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window.show();
    window.activateWindow();
    return application.exec();
}
