// Both windows in the language the environment asks for: run once for each translation, with
// LANG set to it.

#include "application.h"
#include "catalogue.h"
#include "explorerwindow.h"
#include "form1.h"
#include "testlocales.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMultiMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Returns every text a user can see or hear of the widget's children and actions, by where it
// stands: "Memo1 accessibleName", "questionBox item 2", ...
QMap<QString, QString> textsOf(QWidget *window)
{
    // Keys are the object name and the kind of text, so a second text with the same key replaces
    // the first. Empty texts are left out, and looking one up gives an empty string.
    QMap<QString, QString> texts;
    const auto add = [&](const QObject *object, const QString &what, const QString &text) {
        if (!text.isEmpty())
            texts.insert(object->objectName() + u' ' + what, text);
    };
    // findChildren goes through the descendants at every depth but leaves out the window itself,
    // which is added by hand.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // A widget without a name has no stable key, and names that begin with qt_ belong to Qt's
        // own inner widgets.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"))
            continue;
        // Only a top-level widget shows its window title, so one set on a child is passed over.
        add(widget, QStringLiteral("windowTitle"),
            widget->isWindow() ? widget->windowTitle() : QString());
        add(widget, QStringLiteral("toolTip"), widget->toolTip());
        add(widget, QStringLiteral("accessibleName"), widget->accessibleName());
        add(widget, QStringLiteral("accessibleDescription"), widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, QStringLiteral("text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, QStringLiteral("text"), button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(widget, QStringLiteral("title"), group->title());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(widget, QStringLiteral("placeholderText"), edit->placeholderText());
        if (auto *spin = qobject_cast<QSpinBox *>(widget))
            add(widget, QStringLiteral("suffix"), spin->suffix());
        if (auto *menu = qobject_cast<QMenu *>(widget))
            add(widget, QStringLiteral("title"), menu->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        }
        if (auto *box = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < box->count(); ++i) {
                add(widget, QStringLiteral("item %1").arg(i), box->itemText(i));
                add(widget, QStringLiteral("item %1 toolTip").arg(i),
                    box->itemData(i, Qt::ToolTipRole).toString());
            }
        }
    }
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (action->objectName().isEmpty())
            continue;
        add(action, QStringLiteral("text"), action->text());
        // An action with no tooltip of its own answers with one that Qt derives from its text:
        // "&Copy" gives "Copy". That equals the text without its ampersand, so an empty string is
        // passed and add drops it.
        add(action, QStringLiteral("toolTip"),
            action->toolTip() == QString(action->text()).remove(u'&') ? QString()
                                                                      : action->toolTip());
    }
    return texts;
}

// Returns the texts of both windows, each made afresh.
QMap<QString, QString> textsOfBothWindows()
{
    // The windows are made on each call so that their texts come from the translators installed at
    // that moment; noTextIsLeftInEnglish relies on this when it calls twice.
    TForm1 form;
    explorer::ExplorerWindow explorer;
    QMap<QString, QString> texts = textsOf(&form);
    const QMap<QString, QString> more = textsOf(&explorer);
    // The prefix keeps the explorer's keys apart from the form's where both windows use an object
    // name.
    for (auto i = more.begin(); i != more.end(); ++i)
        texts.insert(QStringLiteral("explorer ") + i.key(), i.value());
    return texts;
}

// The texts every language shares: a year's name as the options take it, a shortcut, a number,
// and the maker's name and address.
bool isSameInEveryLanguage(const QString &text)
{
    // The pattern must match the whole text. The optional ampersands let a word pass with or
    // without its accelerator, and the last alternative takes a text with no unaccented Latin
    // letter, such as "365".
    static const QRegularExpression names(
        QStringLiteral("^(&?365|q&?uarter|gregor&?ian|us-&?births|Pause|Ctrl\\+[A-Z]|Explication|"
                       "n/a|.*https?://.*|[^A-Za-z]*)$"));
    return names.match(text).hasMatch();
}

// Returns the accelerator letter of text, lower-cased, or a null character.
QChar acceleratorOf(const QString &text)
{
    // A doubled ampersand shows as a plain one and marks no accelerator. Two spaces take its place
    // so that positions still fit the original: in "A && &B" the mark is found at 5, and the
    // letter at 6 gives "b".
    const qsizetype at =
        QString(text).replace(QLatin1String("&&"), QLatin1String("  ")).indexOf(u'&');
    // An ampersand at the very end has no letter after it and counts as no accelerator.
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// Returns each letter that more than one of texts takes as its accelerator, with those texts.
QStringList sharedAmong(const QStringList &texts)
{
    // A multimap keeps equal entries too, so two widgets with the very same text still count as a
    // clash.
    QMultiMap<QChar, QString> byLetter;
    for (const QString &text : texts) {
        if (const QChar letter = acceleratorOf(text); !letter.isNull())
            byLetter.insert(letter, text);
    }
    QStringList shared;
    for (const QChar letter : byLetter.uniqueKeys()) {
        // "&File" and "&Find" together give one entry, "f: &Find, &File", as values lists the
        // latest insertion first.
        if (byLetter.count(letter) > 1)
            shared << QStringLiteral("%1: %2").arg(
                letter, QStringList(byLetter.values(letter)).join(QLatin1String(", ")));
    }
    return shared;
}

// Returns the texts with accelerators that the widget shows (a label's for its buddy, a button's,
// a group's title, a tab's), leaving out those within the widgets apart.
QStringList acceleratedTexts(const QWidget *widget, const QList<QWidget *> &apart)
{
    QStringList texts;
    // Returning here leaves out the widget's whole subtree, not only its own text.
    for (const QWidget *within : apart) {
        if (within == widget)
            return texts;
    }
    // Without a buddy a label has no shortcut, so its text cannot clash.
    if (auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
        texts << label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        texts << button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        texts << group->title();
    if (auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    // The children include layouts and actions as well; the type check is what makes the cast
    // valid.
    for (const QObject *child : widget->children()) {
        if (child->isWidgetType())
            texts << acceleratedTexts(static_cast<const QWidget *>(child), apart);
    }
    return texts;
}

// Returns the accelerators that more than one text of the window takes, where Alt and the letter
// can reach only one of them at a time. A view is the window's form and chart with its tabs and
// menu bar; each rooms' panel with the tabs and menu bar too; and each menu's items.
QStringList sharedAccelerators(QWidget *window)
{
    // The panels are recognised by class name through the meta-object, so their headers are not
    // needed here. A window without any leaves the list empty, and only its main view and menus
    // are checked.
    QList<QWidget *> panels;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->inherits("explorer::RoomRunPanel") ||
            widget->inherits("explorer::RoomFillPanel") ||
            widget->inherits("explorer::YourRoomPanel"))
            panels << widget;
    }
    QStringList menus;
    QStringList shared;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (const QAction *menu : bar->actions()) {
            menus << menu->text();
            // An entry without a menu still takes its letter on the bar but has no items to check.
            if (!menu->menu())
                continue;
            // Each menu is checked by itself, so the same letter may serve in two different menus.
            QStringList items;
            for (const QAction *item : menu->menu()->actions())
                items << item->text();
            for (const QString &clash : sharedAmong(items))
                shared << menu->text() + QStringLiteral(" menu, ") + clash;
        }
    }
    QStringList tabs;
    for (const QTabWidget *tabWidget : window->findChildren<QTabWidget *>()) {
        // A tab widget directly inside a RoomPanel is kept out of the common list, so that its
        // tabs count only where acceleratedTexts reaches them.
        if (tabWidget->parentWidget() && tabWidget->parentWidget()->inherits("explorer::RoomPanel"))
            continue;
        for (int i = 0; i < tabWidget->count(); ++i)
            tabs << tabWidget->tabText(i);
    }
    // The main view needs no separate list of tabs, because acceleratedTexts collects them on its
    // way through the window.
    shared << sharedAmong(acceleratedTexts(window, panels) + menus);
    for (const QWidget *panel : std::as_const(panels)) {
        // The list of widgets apart must be empty here: given panels, the walk would stop at once,
        // since the panel it starts from is in that list.
        for (const QString &clash : sharedAmong(acceleratedTexts(panel, {}) + tabs + menus))
            shared << QString::fromLatin1(panel->metaObject()->className()) +
                    QStringLiteral(", ") + clash;
    }
    return shared;
}

} // namespace

class WindowTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase first and the other slots in the order they are declared, so the
    // catalogue is open before any window is made.
    void initTestCase();
    void theWindowsSpeakTheLanguage();
    void noAcceleratorIsTakenTwice();
    // Last: it takes the translations away.
    void noTextIsLeftInEnglish();

private:
    QString m_language;
    QTemporaryDir m_settings;
};

void WindowTranslationTest::initTestCase()
{
    // Test mode moves the standard folders elsewhere, so the run does not touch the user's own
    // files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    // This must come before any window is made, as setPath has no effect on QSettings objects that
    // already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    // The default locale follows the environment; "de_DE" leaves "de", the key into the table of
    // expected words.
    m_language = QLocale().name().section(u'_', 0, 0);
    // The test runs from the build tree's test folder, not beside the programs.
    birthday::openCatalogue(SHARED_BIRTHDAY_LOCALE_DIR);
}

void WindowTranslationTest::theWindowsSpeakTheLanguage()
{
    struct Words
    {
        // The title, menu and question must match whole, accelerators included; the explanation
        // and heading need only occur somewhere in the form's text panels.
        QString title, explanation, heading, menu, question;
    };
    const QMap<QString, Words> expected {
        {QStringLiteral("de"),
         {QStringLiteral("Wahrscheinlichkeiten gemeinsamer Geburtstage"),
          QStringLiteral("Dieses Programm zeigt"), QStringLiteral(" Anz.   Wahrsch. gem."),
          QStringLiteral("&Datei"), QStringLiteral("&Frage:")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Probabilités d'anniversaires partagés"),
          QStringLiteral("Ce programme donne"), QStringLiteral(" Nb     Prob. anniv."),
          QStringLiteral("&Fichier"), QStringLiteral("&Question\u00a0:")}},
        {QStringLiteral("es"),
         {QStringLiteral("Probabilidades de cumpleaños compartidos"),
          QStringLiteral("Este programa da"), QStringLiteral(" N.º    Prob. cumpl."),
          QStringLiteral("&Archivo"), QStringLiteral("&Pregunta:")}},
    };
    // A language without a row fails here, rather than being compared with empty words.
    QVERIFY2(expected.contains(m_language), qPrintable(m_language));
    const Words words = expected.value(m_language);
    const QMap<QString, QString> texts = textsOfBothWindows();
    // A renamed or missing widget gives an empty string, which differs from the expected words and
    // so fails as well.
    QCOMPARE(texts.value(QStringLiteral("TForm1 windowTitle")), words.title);
    QCOMPARE(texts.value(QStringLiteral("explorer fileMenu title")), words.menu);
    QCOMPARE(texts.value(QStringLiteral("explorer questionLabel text")), words.question);
    TForm1 form;
    const auto panels = form.findChildren<QPlainTextEdit *>();
    // The panels are joined so that the test does not depend on which of them holds which text.
    QStringList contents;
    for (const QPlainTextEdit *panel : panels)
        contents << panel->toPlainText();
    QVERIFY2(contents.join(u'\n').contains(words.explanation), qPrintable(contents.join(u'\n')));
    // The locale's full name is built from the language: "fr" gives "fr_FR.UTF-8".
    const QString locale =
        QStringLiteral("%1_%2.UTF-8")
            .arg(m_language,
                 m_language == QLatin1String("es") ? QStringLiteral("ES") : m_language.toUpper());
    // Only the heading is left unchecked when the locale is absent; the checks above have run by
    // now.
    if (!testlocales::available(locale.toStdString()))
        QSKIP(testlocales::missingMessage(locale.toStdString()).c_str());
    QVERIFY2(contents.join(u'\n').contains(words.heading), qPrintable(contents.join(u'\n')));
}

void WindowTranslationTest::noTextIsLeftInEnglish()
{
    // The translated texts must be gathered before the translators are removed, as nothing puts
    // them back.
    const QMap<QString, QString> translated = textsOfBothWindows();
    // This finds the translators that are children of the application object.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    const QMap<QString, QString> english = textsOfBothWindows();
    // Without equal keys the loop below could be fooled: a text missing from the translated
    // windows would read as empty, differ from the English and pass as translated.
    QCOMPARE(translated.keys(), english.keys());
    QStringList untranslated;
    for (auto i = english.begin(); i != english.end(); ++i) {
        if (translated.value(i.key()) == i.value() && !isSameInEveryLanguage(i.value()))
            untranslated << i.key() + QStringLiteral(": ") + i.value();
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    // If the search found few widgets or none, the checks above would pass with nothing compared;
    // at least 51 texts are required.
    QVERIFY2(english.size() > 50, qPrintable(QString::number(english.size())));
}

void WindowTranslationTest::noAcceleratorIsTakenTwice()
{
    // The rooms' panels are made once the first chart has been painted.
    explorer::ExplorerWindow explorer;
    explorer.setQuestion(explorer::Question {});
    explorer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&explorer));
    // sharedAccelerators finds the panels among the window's children, so they must exist before
    // it runs, or their clashes would go unseen. The macro keeps events running while it waits,
    // for up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(explorer.rooms(), 30000);
    TForm1 form;
    // The windows are checked one at a time, so both may use the same letter.
    const QStringList shared = sharedAccelerators(&explorer) + sharedAccelerators(&form);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
}

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    WindowTranslationTest test;
    // The result is not zero when a test fails, and becomes the exit status.
    return QTest::qExec(&test, argc, argv);
}

#include "windowtranslationtest.moc"
