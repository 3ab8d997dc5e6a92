// The main window, driven as a user drives it: keys, clicks, activation and resizing.

#include "form1.h"
#include "application.h"
#include "config-shared-birthday.h"
#include "decimalseparator.h"
#include "panelfonts.h"
#include "sharedbirthdaytable.h"
#include "textpanel.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// Uses the decimal separator of the environment, so the comparisons hold in whatever locale the
// tests are run.
QString expectedTable()
{
    return QString::fromStdString(birthday::tableText(birthday::decimalSeparatorFromEnvironment()));
}

// The contrast ratio of two colours, as the W3C's accessibility guidelines define it.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
            0.0722 * linear(colour.blueF());
    };
    // The overload that takes a list returns its pair by value. With two plain arguments
    // std::minmax would return references to temporaries that are gone by the next line.
    const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
    // Ranges from 1 for equal colours to 1.05 / 0.05 = 21 for black and white, and does not depend
    // on which colour comes first.
    return (lighter + 0.05) / (darker + 0.05);
}

// The number of pixels that a panel paints in its selection colour.
int highlightedPixels(QPlainTextEdit *panel)
{
    const QImage image = panel->viewport()->grab().toImage();
    // Takes the highlight of the active colour group, so a selection that an unfocused panel
    // paints in another colour counts as zero pixels.
    const QRgb highlight = panel->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The comparison gives 0 or 1, which is added to the count.
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == highlight;
    }
    return count;
}

// Stands in for the web browser while it lives: records every web address the desktop is asked
// to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // failing stands for a desktop that finds no program to open the address with.
    explicit UrlRecorder(bool failing = false)
    {
        // The desktop reports failure where the handler's method cannot be called.
        QDesktopServices::setUrlHandler(scheme(), this, failing ? "noSuchMethod" : "open");
    }
    // Has to undo the registration, or the desktop would go on calling an object that no longer
    // exists.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(scheme()); }

    static QUrl homePage() { return QUrl(QStringLiteral(SHARED_BIRTHDAY_HOME_PAGE)); }
    // The handler is registered for a scheme, not for one address, so the constructor and
    // destructor must name the same one.
    static QString scheme() { return homePage().scheme(); }

    // Addresses in the order of the requests, repeats included, so that two clicks can be told
    // from one.
    QList<QUrl> urls;

public slots:
    // Called through its name as a string, so it must stay a slot, and renaming it without
    // changing the constructor would still compile but no longer work.
    void open(const QUrl &url) { urls.append(url); }
};

// Lets an exception leave an event handler, with a text that the test can recognise in the message
// box.
class ThrowingWidget : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent *) override
    {
        throw std::runtime_error("the click could not be handled");
    }
};

} // namespace

// QTest calls init() before and cleanup() after each test function and each of its data rows, so
// every one starts with a newly built window. A function whose name ends in _data supplies the
// rows for the test of the same name.
class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpFillsTheTableAndFocusesTheExplanation();
    void tabMovesBetweenThePanelsOnly();
    void selectionShowsOnlyInTheFocusedPanel_data();
    void selectionShowsOnlyInTheFocusedPanel();
    void reactivationAddsNoRows();
    void resizeMovesOnlyTheCreditLine_data();
    void resizeMovesOnlyTheCreditLine();
    void creditLineClickOpensTheHomePage();
    void creditLineSaysWhereThePageCannotBeOpened();
    void screenReaderMeetsAFrameAndALinkItCanPress();
    void typedTextStaysAndChangesNothingElse();
    void hugeInsertsAreRefusedAndChangeNothing_data();
    void hugeInsertsAreRefusedAndChangeNothing();
    void exceptionFromAHandlerIsShownAndTheProgramGoesOn();
    void panelsShowAllTheirText();
    void windowIsCentredOnTheScreen();
    void creditLineShowsAllItsText();
    void coloursStayReadable_data();
    void coloursStayReadable();
    void tableFaceIsAlwaysFixedPitch_data();
    void tableFaceIsAlwaysFixedPitch();
    void windowIconIsTheInstalledIconAtEverySize();
    void ctrlEAndThePanelsMenusStartTheExplorer();
    void anExplorerThatCannotStartIsReported();

private:
    // Looks the panel up by its object name, so the names in the window are part of what these
    // tests rely on. An unknown name gives null, which the callers do not check.
    QPlainTextEdit *panel(const QString &name) const
    {
        return m_form->findChild<QPlainTextEdit *>(name);
    }
    QPlainTextEdit *explanation() const { return panel(QStringLiteral("Memo1")); }
    QPlainTextEdit *table() const { return panel(QStringLiteral("Memo2")); }
    QLabel *creditLine() const
    {
        return m_form->findChild<QLabel *>(QStringLiteral("StaticText1"));
    }

    // The window under test, which exists from init() to cleanup().
    std::unique_ptr<TForm1> m_form;
};

// Returns once the application regards the window as active, because the tests read the focus and
// the filled table straight away.
void Form1Test::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    m_form->activateWindow();
    // Not qWaitForWindowActive: on Wayland a program cannot activate its own window, and the
    // compositor activates a new one when it maps it. Nor isActiveWindow(), which asks the window
    // system and so turns true before the application (and the window's fill) has been told.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_form.get()));
}

// Destroys the window together with its children, so that a message box or menu left open by a
// failed test cannot be found by the next one.
void Form1Test::cleanup()
{
    m_form.reset();
}

void Form1Test::startUpFillsTheTableAndFocusesTheExplanation()
{
    QCOMPARE(table()->toPlainText(), expectedTable());
    QCOMPARE(table()->document()->blockCount(), 103 + 1); // the text ends with a line break
    // The first character is selected after the fill; the tests of selection and of typing build
    // on this.
    QCOMPARE(table()->textCursor().selectionStart(), 0);
    QCOMPARE(table()->textCursor().selectionEnd(), 1);
    QCOMPARE(table()->verticalScrollBar()->value(), 0);
    // The table is longer than its panel, so the scroll position of 0 above really means that the
    // first rows are in view.
    QVERIFY(table()->verticalScrollBar()->maximum() > 0);

    QCOMPARE(QApplication::focusWidget(), explanation());
    const QStringList lines = explanation()->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 35);
    QVERIFY(lines.contains(QStringLiteral(SHARED_BIRTHDAY_LEAP_YEAR_PAGE)));

    QCOMPARE(m_form->windowTitle(), QStringLiteral("Shared birthday probabilities"));
    QCOMPARE(m_form->size(), QSize(792, 566));
    QVERIFY(!m_form->windowIcon().isNull());
    QCOMPARE(m_form->windowIcon().availableSizes(),
             (QList<QSize> {QSize(32, 32), QSize(64, 64), QSize(128, 128), QSize(256, 256)}));
    // The background is transparent, so the cake stands on whatever shows the icon.
    const QImage icon = m_form->windowIcon().pixmap(QSize(32, 32)).toImage();
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(16, 24)), 255);

    // What a screen reader announces for each control.
    QSet<QString> announced;
    for (const char *name : {"Memo1", "StaticText1", "Memo2"}) {
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(m_form->findChild<QWidget *>(name));
        QVERIFY(accessible);
        announced.insert(accessible->text(QAccessible::Name));
    }
    // Equal names would collapse in the set, so a size of 3 proves that the three controls are
    // announced differently.
    QCOMPARE(announced.size(), 3);
    QVERIFY(!announced.contains(QString()));
}

// Starts from the explanation, which has the focus after start-up. Two presses lead to the table
// and back, which leaves no room for a third stop such as the credit line.
void Form1Test::tabMovesBetweenThePanelsOnly()
{
    const QString explanationText = explanation()->toPlainText();
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        const char *focusAfter;
    } presses[] = {
        {Qt::NoModifier, "Memo2"},
        {Qt::NoModifier, "Memo1"},
        {Qt::ShiftModifier, "Memo2"},
        {Qt::ShiftModifier, "Memo1"},
    };
    for (const auto &press : presses) {
        // Sent to whichever widget has the focus, so each press starts where the previous one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, press.modifiers);
        QCOMPARE(QApplication::focusWidget(), panel(QLatin1String(press.focusAfter)));
    }
    // Shows that Tab moved the focus and did not insert a tab character into either panel.
    QCOMPARE(explanation()->toPlainText(), explanationText);
    QCOMPARE(table()->toPlainText(), expectedTable());
}

void Form1Test::selectionShowsOnlyInTheFocusedPanel_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("other");
    // Only the table starts with a selection, the one character selected after the fill.
    QTest::addColumn<bool>("selectedOnFocus");
    QTest::newRow("explanation") << "Memo1"
                                 << "Memo2" << false;
    QTest::newRow("table") << "Memo2"
                           << "Memo1" << true;
}

void Form1Test::selectionShowsOnlyInTheFocusedPanel()
{
    // The local name hides the member function panel(), hence the calls through this-> below.
    QFETCH(QString, panel);
    QFETCH(QString, other);
    QFETCH(bool, selectedOnFocus);
    QPlainTextEdit *selected = this->panel(panel);

    // The table's one-character selection from start-up is hidden until Tab brings the focus.
    QCOMPARE(highlightedPixels(table()), 0);
    selected->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), selected);
    // The explanation has no selection yet, so it shows no highlight on gaining the focus, while
    // the table shows its one character.
    QCOMPARE(highlightedPixels(selected) > 0, selectedOnFocus);

    QTest::keyClick(selected, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(highlightedPixels(selected) > 0);
    QTest::keyClick(selected, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), this->panel(other));
    QCOMPARE(highlightedPixels(selected), 0);
    // No highlighted pixel is left, yet the selection is still there: it is hidden while the other
    // panel has the focus, not dropped.
    QVERIFY(selected->textCursor().hasSelection());
}

// Guards against filling the table on each activation: the ten rounds and the return from the
// minimised state would then leave more rows than expected.
void Form1Test::reactivationAddsNoRows()
{
    if (QGuiApplication::platformName() == u"wayland")
        QSKIP("On Wayland only the compositor moves the activation from window to window.");
    QWidget otherWindow;
    otherWindow.resize(200, 100);
    otherWindow.show();
    for (int round = 0; round < 10; ++round) {
        otherWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
        // The main window has to have lost the activation first, or activating it again would
        // change nothing and the round would test nothing.
        QTRY_VERIFY(!m_form->isActiveWindow());
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    // Restoring a minimised window is a second way to show and activate it again.
    m_form->showMinimized();
    QTRY_VERIFY(m_form->isMinimized());
    m_form->showNormal();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    QCOMPARE(table()->toPlainText(), expectedTable());
}

void Form1Test::resizeMovesOnlyTheCreditLine_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(1200, 900);
    QTest::newRow("narrower and shorter") << QSize(500, 300);
    QTest::newRow("where the credit line covered the text") << QSize(400, 300);
    QTest::newRow("tiny") << QSize(120, 40);
    QTest::newRow("as designed") << QSize(792, 566);
}

void Form1Test::resizeMovesOnlyTheCreditLine()
{
    QFETCH(QSize, size);
    const QRect explanationPlace = explanation()->geometry();
    const QRect tablePlace = table()->geometry();
    const int creditHeight = creditLine()->height();
    QCOMPARE(explanationPlace, QRect(16, 8, 433, 489));
    QCOMPARE(tablePlace, QRect(488, 16, 289, 481));
    // The credit line spans the full width and ends at the lower edge: its top is 566 less its own
    // height.
    QCOMPARE(creditLine()->geometry(), QRect(0, 566 - creditHeight, 792, creditHeight));

    // Sizes below the minimum stop at it.
    const QSize expected = size.expandedTo(m_form->minimumSize());
    // Asks for the unadjusted size, so the window itself has to stop at its minimum. The expected
    // size takes the larger value for width and height separately, so one may be limited while the
    // other is not.
    m_form->resize(size);
    QTRY_COMPARE(m_form->size(), expected);
    QCOMPARE(explanation()->geometry(), explanationPlace);
    QCOMPARE(table()->geometry(), tablePlace);
    QCOMPARE(creditLine()->geometry(),
             QRect(0, expected.height() - creditHeight, expected.width(), creditHeight));
    // The credit line stays below the panels, and the explanation and the credit stay whole.
    QVERIFY(creditLine()->y() > std::max(explanationPlace.bottom(), tablePlace.bottom()));
    // The panel's last column is 16 + 433 - 1 = 448, so the window must remain at least 449 pixels
    // wide.
    QVERIFY(explanationPlace.right() < expected.width());
    QVERIFY(creditLine()->sizeHint().width() <= expected.width());
}

void Form1Test::creditLineClickOpensTheHomePage()
{
    const QUrl homePage = UrlRecorder::homePage();
    UrlRecorder browser;
    const QString explanationText = explanation()->toPlainText();

    QVERIFY(creditLine()->text().contains(homePage.toString()));
    QTest::mouseClick(creditLine(), Qt::LeftButton);
    // The handler is called within the click, so the address is already recorded here without
    // waiting.
    QCOMPARE(browser.urls, QList<QUrl> {homePage});
    QTest::mouseClick(creditLine(), Qt::LeftButton);
    QCOMPARE(browser.urls, (QList<QUrl> {homePage, homePage}));
    // The count stays at two: the right button opens nothing.
    QTest::mouseClick(creditLine(), Qt::RightButton);
    QCOMPARE(browser.urls.size(), 2);
    QVERIFY(!m_form->findChild<QMessageBox *>());

    QCOMPARE(explanation()->toPlainText(), explanationText);
    QCOMPARE(table()->toPlainText(), expectedTable());
    // A click on the credit line must not take the focus away from the explanation.
    QCOMPARE(QApplication::focusWidget(), explanation());
}

void Form1Test::creditLineSaysWhereThePageCannotBeOpened()
{
    const UrlRecorder noBrowser(true);
    // Qt warns when the handler's method cannot be called. The expectation has to be set before
    // the click, and the test also fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("noSuchMethod"));
    QTest::mouseClick(creditLine(), Qt::LeftButton);

    QMessageBox *box = nullptr;
    // The macro repeats the whole expression, so the box is looked up anew until it exists and is
    // visible. The click has already returned by now, so the box has to open without blocking its
    // caller.
    QTRY_VERIFY((box = m_form->findChild<QMessageBox *>()) && box->isVisible());
    QVERIFY2(box->text().contains(UrlRecorder::homePage().toString()), qPrintable(box->text()));
    // The text must be selectable by mouse and by keyboard, so that the user can copy the address
    // and open it elsewhere.
    QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    box->accept();
    // Waits until the box is destroyed, not merely hidden.
    QTRY_VERIFY(!m_form->findChild<QMessageBox *>());
    QCOMPARE(table()->toPlainText(), expectedTable());
}

void Form1Test::ctrlEAndThePanelsMenusStartTheExplorer()
{
    // A stand-in for the explorer that records each start as a line in a file.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString record = folder.filePath(QStringLiteral("starts"));
    const QString standIn = folder.filePath(QStringLiteral("explorer"));
    {
        // The block closes the file before it is run: its content is then written out, and a
        // system may refuse to execute a file that is still open for writing.
        QFile script(standIn);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Appending with >> makes each start add one line, so the number of line breaks is the
        // number of starts.
        script.write("#!/bin/sh\necho started >>'" + record.toUtf8() + "'\n");
    }
    QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_form->setExplorerProgram(standIn);
    // Before the first start has written its line the file does not exist, and the count is 0.
    const auto starts = [&] {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    };

    QTest::keyClick(m_form.get(), Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(starts(), 1);
    for (QPlainTextEdit *panel : {explanation(), table()}) {
        const QString before = panel->toPlainText();
        // A context menu event as the keyboard sends it, delivered to the viewport, which is the
        // part of the editor that receives such events.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                panel->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(panel->viewport(), &event);
        QMenu *menu = nullptr;
        // The event has been handled by now while the menu is still open, so the menu must not
        // block its caller.
        QTRY_VERIFY((menu = panel->findChild<QMenu *>()) && menu->isVisible());
        QAction *explore = nullptr;
        // Finds the entry by its text without the accelerator mark, so the letter may change but
        // the wording may not.
        for (QAction *action : menu->actions()) {
            if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Explore other questions…"))
                explore = action;
        }
        QVERIFY(explore);
        // The editor's own entries stay, above it.
        QVERIFY(menu->actions().size() > 2);
        // Triggering the action directly does not close the menu as a click would, so that is done
        // separately.
        explore->trigger();
        menu->close();
        QCOMPARE(panel->toPlainText(), before);
    }
    // One start by Ctrl+E and one from each of the two panels' menus.
    QTRY_COMPARE(starts(), 3);
}

void Form1Test::anExplorerThatCannotStartIsReported()
{
    m_form->setExplorerProgram(QStringLiteral("/nonexistent/shared-birthday-explorer"));
    QTest::keyClick(m_form.get(), Qt::Key_E, Qt::ControlModifier);
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = m_form->findChild<QMessageBox *>()) && box->isVisible());
    // The message has to name the program that could not be started.
    QVERIFY2(box->text().contains(QStringLiteral("/nonexistent/shared-birthday-explorer")),
             qPrintable(box->text()));
    box->accept();
    QTRY_VERIFY(!m_form->findChild<QMessageBox *>());
    QCOMPARE(table()->toPlainText(), expectedTable());
}

// Asks the accessibility interfaces what a screen reader would ask, then presses the credit line
// through its action instead of the mouse.
void Form1Test::screenReaderMeetsAFrameAndALinkItCanPress()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), m_form->windowTitle());

    QAccessibleInterface *credit = QAccessible::queryAccessibleInterface(creditLine());
    QVERIFY(credit);
    QCOMPARE(credit->role(), QAccessible::Link);
    QCOMPARE(credit->text(QAccessible::Name), creditLine()->text());
    QVERIFY(credit->text(QAccessible::Name).contains(UrlRecorder::homePage().toString()));
    QVERIFY(!credit->text(QAccessible::Description).isEmpty());
    // Still outside the Tab order, as for the mouse.
    QVERIFY(!credit->state().focusable);

    QAccessibleActionInterface *actions = credit->actionInterface();
    QVERIFY(actions);
    // Pressing is the one action offered, so the label's other behaviour does not show up as
    // further actions.
    QCOMPARE(actions->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
    UrlRecorder browser;
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The action opens the page once and, like a click, leaves the focus in the explanation.
    QCOMPARE(browser.urls, QList<QUrl> {UrlRecorder::homePage()});
    QCOMPARE(QApplication::focusWidget(), explanation());
}

void Form1Test::typedTextStaysAndChangesNothingElse()
{
    const QString explanationText = explanation()->toPlainText();
    const QString tableText = expectedTable();

    QTest::keyClicks(explanation(), QStringLiteral("Notes: "));
    // The caret stands at the start of the explanation after start-up, so the typed text goes in
    // front.
    QCOMPARE(explanation()->toPlainText(), QStringLiteral("Notes: ") + explanationText);
    QCOMPARE(table()->toPlainText(), tableText);

    // Typing replaces the table's selected first character, as in any editor.
    QTest::keyClick(explanation(), Qt::Key_Tab);
    QTest::keyClicks(table(), QStringLiteral("N"));
    // The selected first character gives way to the N, so the rest of the table follows from
    // position 1.
    QCOMPARE(table()->toPlainText(), u'N' + tableText.mid(1));
    QCOMPARE(explanation()->toPlainText(), QStringLiteral("Notes: ") + explanationText);

    // Undo takes back what was typed, never the table itself.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(table(), Qt::Key_Z, Qt::ControlModifier);
    // One step takes back the N. The other four presses find nothing left to undo, which shows
    // that filling the table is not itself a step that can be undone.
    QCOMPARE(table()->toPlainText(), tableText);
}

void Form1Test::hugeInsertsAreRefusedAndChangeNothing_data()
{
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("text");
    // The text arrives this many times; only the first `accepted` of them go in.
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("accepted");

    const QString tenMiBLine(10 * 1024 * 1024, u'x');
    const QString oneMiBLine(1024 * 1024, u'x');
    QString shortLines;
    // Adds lines of 79 characters and a break while another 80 fit, so the text ends up at most 79
    // characters below the limit and not above it.
    while (shortLines.size() + 80 <= TextPanel::MaximumInsertLength)
        shortLines += QString(79, u'y') + u'\n';
    // One such run is within the limit but two joined are not: with a limit of 1000 it would be
    // 501 characters, and twice that is 1002.
    const QString halfTheLongestRun(TextPanel::MaximumUnbreakableLength / 2 + 1, u'z');

    for (const char *name : {"Memo1", "Memo2"}) {
        QTest::addRow("%s: 10 MiB in one line, pasted", name)
            << name << false << tenMiBLine << 1 << 0;
        QTest::addRow("%s: 1 MiB in one line, dropped", name)
            << name << true << oneMiBLine << 1 << 0;
    }
    QTest::newRow("the most in short lines, pasted") << "Memo2" << false << shortLines << 1 << 1;
    // The first paste goes in. The second would extend the same unbroken run past the limit, so
    // one of two is accepted.
    QTest::newRow("a line made too long by a second paste")
        << "Memo1" << false << halfTheLongestRun << 2 << 1;
    // 11 characters repeated 2000 times make a single line of 22,000, but its blanks allow it to
    // be broken, so it is accepted.
    QTest::newRow("a line of words, dropped")
        << "Memo1" << true << QStringLiteral("many words ").repeated(2000) << 1 << 1;
}

void Form1Test::hugeInsertsAreRefusedAndChangeNothing()
{
    QFETCH(QString, panelName);
    QFETCH(bool, dropped);
    QFETCH(QString, text);
    QFETCH(int, times);
    QFETCH(int, accepted);
    QPlainTextEdit *target = panel(panelName);
    QPlainTextEdit *other =
        panel(panelName == u"Memo1" ? QStringLiteral("Memo2") : QStringLiteral("Memo1"));
    target->setFocus();
    // Moving the caret also clears the table's selection from start-up, so an accepted insert adds
    // at the end and replaces nothing.
    target->moveCursor(QTextCursor::End);
    const QString before = target->toPlainText();
    const QString otherBefore = other->toPlainText();

    // The clipboard would otherwise hold the text to the end, in the window system's keeping.
    const auto clearClipboard = qScopeGuard([] { QGuiApplication::clipboard()->clear(); });
    for (int i = 0; i < times; ++i) {
        if (dropped) {
            // Lives on the stack, which suffices because sendEvent() delivers both events before
            // it returns.
            QMimeData data;
            data.setText(text);
            // Dropped below the last line, where the caret already is.
            const QPoint bottom(2, target->viewport()->height() - 2);
            // A drop is announced by a drag entering the widget, so the two events are sent in the
            // order a window system would use.
            QDragEnterEvent enter(bottom, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target->viewport(), &enter);
            QDropEvent drop(bottom, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target->viewport(), &drop);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(target, QKeySequence::Paste);
        }
        auto *box = m_form->findChild<QMessageBox *>();
        // A box must appear for refused inserts and for no others: with two inserts and one
        // accepted, none at i = 0 and one at i = 1.
        QCOMPARE(box != nullptr, i >= accepted);
        if (box) {
            QVERIFY(box->isVisible());
            // The message must state the limit that was exceeded, written as a number in the
            // user's locale. For a text over the total length that limit is named, otherwise the
            // one for unbroken runs.
            QVERIFY2(
                box->text().contains(QLocale().toString(text.size() > TextPanel::MaximumInsertLength
                                                            ? TextPanel::MaximumInsertLength
                                                            : TextPanel::MaximumUnbreakableLength)),
                qPrintable(box->text()));
            box->accept();
            // The box must be gone before the next round, which would otherwise find it again and
            // take it for its own.
            QTRY_VERIFY(!m_form->findChild<QMessageBox *>());
        }
    }

    // With nothing accepted the repeated text is empty, so the panel must be exactly as before.
    QCOMPARE(target->toPlainText(), before + text.repeated(accepted));
    QCOMPARE(other->toPlainText(), otherBefore);
    // One undo for each accepted insert has to be enough, so a paste or drop must form a single
    // undo step.
    for (int i = 0; i < accepted; ++i)
        QTest::keySequence(target, QKeySequence::Undo);
    QCOMPARE(target->toPlainText(), before);
}

void Form1Test::exceptionFromAHandlerIsShownAndTheProgramGoesOn()
{
    // The handling of exceptions is expected from this application class, so the test makes no
    // sense with another one.
    QVERIFY(qobject_cast<TApplication *>(QCoreApplication::instance()));
    ThrowingWidget failing;
    failing.resize(100, 100);
    failing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&failing));

    QStringList shown;
    QTimer closer;
    // Runs while the message box waits for an answer: the click does not return until the box is
    // closed, so the test could not close it in its own sequence. Each text is noted before the
    // box is accepted.
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            box->accept();
        }
    });
    // Has to be running before the first click, as nothing else would close the box.
    closer.start(10);
    QTest::mouseClick(&failing, Qt::LeftButton);
    // The second click shows that the program still handles events after the first exception, and
    // reports the next one too.
    QTest::mouseClick(&failing, Qt::LeftButton);
    closer.stop();
    QCOMPARE(shown, QStringList(2, QStringLiteral("the click could not be handled")));

    // Hidden so that the main window can become active again and receive the keys typed below.
    failing.hide();
    m_form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_form.get()));
    explanation()->setFocus();
    QTest::keyClicks(explanation(), QStringLiteral("still here"));
    QVERIFY(explanation()->toPlainText().startsWith(QLatin1String("still here")));
    QCOMPARE(table()->toPlainText(), expectedTable());
}

void Form1Test::panelsShowAllTheirText()
{
    // The explanation has no scroll bar, so it must not scroll at all: not to its end, not by
    // the wheel.
    QTest::keyClick(explanation(), Qt::Key_End, Qt::ControlModifier);
    for (int notch = 0; notch < 3; ++notch) {
        const QPoint centre = explanation()->viewport()->rect().center();
        // An angle of -120 is one notch of an ordinary mouse wheel, turned to scroll down.
        QWheelEvent wheel(centre, explanation()->viewport()->mapToGlobal(centre), {}, {0, -120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(explanation()->viewport(), &wheel);
    }
    // A maximum of 0 means that the whole text fits, so neither the key nor the wheel had anywhere
    // to scroll to.
    QCOMPARE(explanation()->verticalScrollBar()->maximum(), 0);
    QCOMPARE(explanation()->verticalScrollBar()->value(), 0);
    // The caret's rectangle at the last block tells where the last line is drawn, measured from
    // the top of the viewport.
    const QRect lastLine =
        explanation()->cursorRect(QTextCursor(explanation()->document()->lastBlock()));
    QVERIFY2(lastLine.bottom() < explanation()->viewport()->height(),
             qPrintable(QStringLiteral("the last of the 35 lines ends at %1 of %2")
                            .arg(lastLine.bottom())
                            .arg(explanation()->viewport()->height())));

    // The table has no horizontal scroll bar: a wrapped row would break its columns.
    for (QTextBlock row = table()->document()->firstBlock(); row.isValid(); row = row.next())
        QVERIFY2(row.layout()->lineCount() <= 1, qPrintable(row.text()));
}

void Form1Test::windowIsCentredOnTheScreen()
{
    if (QGuiApplication::platformName() == u"wayland")
        QSKIP("On Wayland the compositor places the windows.");
    // The available area leaves out space reserved by the desktop, such as a task bar.
    const QRect available = m_form->screen()->availableGeometry();
    const QRect window = m_form->geometry();
    // Centres are whole pixels, so a difference of one is allowed for rounding. A window larger
    // than the area cannot be centred and is held to the upper left corner instead.
    if (window.width() <= available.width() && window.height() <= available.height())
        QVERIFY((window.center() - available.center()).manhattanLength() <= 1);
    else // the title bar stays on the screen
        QCOMPARE(m_form->frameGeometry().topLeft(), available.topLeft());
}

void Form1Test::creditLineShowsAllItsText()
{
    // The size hint is the space the text needs in the current font, so a larger font that cuts
    // the line off would show here.
    const QSize needed = creditLine()->sizeHint();
    QVERIFY(needed.width() <= creditLine()->width());
    QVERIFY(needed.height() <= creditLine()->height());
    QCOMPARE(creditLine()->geometry().bottom(), m_form->rect().bottom());
}

void Form1Test::coloursStayReadable_data()
{
    // The roles a scheme sets that matter here: window, window text, base, text, link.
    QTest::addColumn<QList<QColor>>("scheme");
    QTest::addColumn<bool>("creditStaysBlue");
    // The names are listed in the order of the roles in the test that reads them, which pairs them
    // by position.
    const auto colours = [](std::initializer_list<const char *> names) {
        QList<QColor> list;
        for (const char *name : names)
            list.append(QColor(QLatin1String(name)));
        return list;
    };
    // Pure blue on this light window has a contrast of about 7.5, so it can stay. On the #222020
    // of the next row it would reach only about 1.9.
    QTest::newRow("light") << colours({"#efefef", "#000000", "#ffffff", "#000000", "#0000ff"})
                           << true;
    QTest::newRow("qt6ct darker") << colours(
                                         {"#222020", "#ffffff", "#3d3d3d", "#ffffff", "#0986d3"})
                                  << false;
    QTest::newRow("Adwaita-Dark") << colours(
                                         {"#353535", "#eeeeec", "#2d2d2d", "#eeeeec", "#3584e4"})
                                  << false;
}

void Form1Test::coloursStayReadable()
{
    QFETCH(QList<QColor>, scheme);
    QFETCH(bool, creditStaysBlue);
    const QPalette original = QApplication::palette();
    // The palette belongs to the whole application. The guard restores it even when a failed check
    // leaves the function early, so later tests start with the original colours.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
    QPalette palette = original;
    const QPalette::ColorRole roles[] = {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                         QPalette::Text, QPalette::Link};
    // Without a colour group, setColor() changes the active, inactive and disabled groups alike.
    for (int i = 0; i < 5; ++i)
        palette.setColor(roles[i], scheme[i]);
    QApplication::setPalette(palette);
    // The application delivers a palette change to its widgets through the event loop.
    QTRY_COMPARE(table()->palette().color(QPalette::Text), palette.color(QPalette::Text));

    // The explanation keeps its pale yellow, with text that reads on it.
    const QPalette explanationColours = explanation()->palette();
    QCOMPARE(explanationColours.color(QPalette::Base), QColor(255, 255, 221));
    QVERIFY(contrast(explanationColours.color(QPalette::Text), QColor(255, 255, 221)) >= 4.5);
    // The table follows the scheme, and still hides its selection while unfocused.
    QCOMPARE(table()->palette().color(QPalette::Base), palette.color(QPalette::Base));
    // A selection painted in the background colour is invisible, which is how the unfocused table
    // hides it.
    QCOMPARE(table()->palette().color(QPalette::Inactive, QPalette::Highlight),
             palette.color(QPalette::Base));
    QCOMPARE(highlightedPixels(table()), 0);

    // The credit line is blue where blue reads, else a shade of the scheme's link colour.
    const QColor credit = creditLine()->palette().color(QPalette::WindowText);
    QVERIFY2(contrast(credit, palette.color(QPalette::Window)) >= 4.5, qPrintable(credit.name()));
    // Checks both directions: blue must be kept where it can be read and must be replaced where it
    // cannot.
    QCOMPARE(credit == QColor(0, 0, 255), creditStaysBlue);
    // Lightness may be adjusted for contrast, but the hue has to stay within 10 degrees of the
    // scheme's link colour.
    if (!creditStaysBlue)
        QVERIFY2(std::abs(credit.hslHue() - palette.color(QPalette::Link).hslHue()) <= 10,
                 qPrintable(credit.name()));
}

void Form1Test::tableFaceIsAlwaysFixedPitch_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("kept");
    // This row needs the face to be installed; elsewhere a substitute would be used and the name
    // would differ.
    QTest::newRow("installed fixed-pitch face") << "Liberation Mono" << true;
    QTest::newRow("missing face") << "No Such Face" << false;
    QTest::newRow("proportional face") << "Liberation Sans" << false;
}

void Form1Test::tableFaceIsAlwaysFixedPitch()
{
    QFETCH(QString, family);
    QFETCH(bool, kept);
    const QFont font = fixedPitchFont(family, 13);
    const QFontMetricsF metrics(font);
    // A narrow and a wide letter take the same space only in a fixed-pitch face, which the table's
    // columns depend on.
    QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
    QCOMPARE(QFontInfo(font).pixelSize(), 13);
    // QFontInfo names the face really in use rather than the one asked for, so a substitution
    // shows as a different family.
    QCOMPARE(QFontInfo(font).family() == family, kept);

    // Checks the font the window really gives its table, besides the function tested above.
    const QFontMetricsF tableMetrics(table()->font());
    QCOMPARE(tableMetrics.horizontalAdvance(u'i'), tableMetrics.horizontalAdvance(u'W'));
}

void Form1Test::windowIconIsTheInstalledIconAtEverySize()
{
    // The window makes its larger sizes from the 32-pixel picture; the installed icons are the
    // same pictures, pixel for pixel.
    for (const int size : {32, 64, 128, 256}) {
        // Both pictures are converted to one format, because images in different formats compare
        // as unequal even when they look alike.
        const QImage installed =
            QImage(QStringLiteral(ICON_FOLDER "/shared-birthday-%1.png").arg(size))
                .convertToFormat(QImage::Format_ARGB32);
        // A file that is missing or unreadable gives a null image, which would make the comparison
        // below misleading.
        QVERIFY(!installed.isNull());
        const QImage shown = m_form->windowIcon()
                                 .pixmap(QSize(size, size))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, installed);
    }
}

// Creates the TApplication that the test of exceptions requires, ahead of any window.
int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    Form1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "form1test.moc"
