// The baseline for windowstartup.cpp: an empty QWidget of the same size, shown, painted once,
// and closed.

#include <QApplication>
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
    window.show();
    window.activateWindow();
    return application.exec();
}
