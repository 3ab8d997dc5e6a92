// The content-equal floor for the window's start-up: a bare Qt program that shows what the window
// shows when its table is filled (the same explanation, table and credit line, from the program's
// own sources, in the same faces, sizes, colours and places), with its table filled before it is
// shown, and quits once the table has been painted, as window_startup does. What the window takes
// beyond this is what its own way of starting costs. With --stay it stays open, for a screenshot
// to set beside the window's.

#include "decimalseparator.h"
#include "quitwhenpainted.h"
#include "sharedbirthdaytable.h"
#include "windowcontent.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

QPlainTextEdit *panel(QWidget *window, const QRect &geometry, const QFont &font,
                      const QString &text, Qt::ScrollBarPolicy verticalBar)
{
    auto *edit = new QPlainTextEdit(text, window);
    edit->setGeometry(geometry);
    edit->setFont(font);
    edit->setVerticalScrollBarPolicy(verticalBar);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
    edit->setPalette(palette);
    return edit;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool stay = argc > 1 && QByteArray(argv[1]) == "--stay";
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Shared birthday probabilities"));
    window.resize(792, 566);
    window.setFont(proportionalFont(kWindowFontPixels));

    // The explanation at the size the window fits it to here, 11 pixels.
    QPlainTextEdit *explanation =
        panel(&window, QRect(16, 8, 433, 489), proportionalFont(kWindowFontPixels),
              explanationText(), Qt::ScrollBarAlwaysOff);
    QPalette yellow = explanation->palette();
    yellow.setColor(QPalette::Base, kExplanationBackground);
    explanation->setPalette(yellow);

    QFont fixed(kFixedFace);
    fixed.setPixelSize(kPanelFontPixels);
    const std::string table = birthday::tableText(birthday::decimalSeparatorFromEnvironment());
    QPlainTextEdit *rows =
        panel(&window, QRect(488, 16, 289, 481), fixed,
              QString::fromLatin1(table.data(), qsizetype(table.size())), Qt::ScrollBarAlwaysOn);
    QTextCursor first(rows->document());
    first.setPosition(1, QTextCursor::KeepAnchor);
    rows->setTextCursor(first);

    auto *credit = new QLabel(creditText(), &window);
    QFont creditFont = proportionalFont(kCreditFontPixels);
    creditFont.setUnderline(true);
    credit->setFont(creditFont);
    credit->setAlignment(Qt::AlignCenter);
    credit->setCursor(Qt::PointingHandCursor);
    QPalette blue = credit->palette();
    blue.setColor(QPalette::WindowText, kCreditColour);
    credit->setPalette(blue);
    credit->setGeometry(0, 542, 792, 24);

    explanation->setFocus();
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    QuitWhenPainted quit;
    if (!stay)
        rows->viewport()->installEventFilter(&quit);
    window.show();
    window.activateWindow();
    return application.exec();
}
