// The baselines for windowstartup.cpp: a window of the same size, shown, painted once, and
// closed. Built twice: empty_window_startup leaves it empty; text_panels_startup puts two bare
// text panels where the program has its explanation and table, to tell what Qt's text panels
// cost by themselves.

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
#ifdef WITH_TEXT_PANELS
    auto *explanation = new QPlainTextEdit(QStringLiteral("Explanation"), &window);
    explanation->setGeometry(16, 8, 433, 489);
    explanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *table = new QPlainTextEdit(QStringLiteral("Table"), &window);
    table->setGeometry(488, 16, 289, 481);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
#endif
    window.show();
    window.activateWindow();
    return application.exec();
}
