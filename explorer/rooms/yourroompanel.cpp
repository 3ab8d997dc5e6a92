#include "yourroompanel.h"
#include "ui_yourroompanel.h"

#include "birthdays.h"
#include "calendar.h"
#include "classroomdialog.h"
#include "daytext.h"
#include "localfigures.h"
#include "messages.h"
#include "roomsetting.h"
#include "roomview.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextDocument>

namespace explorer {

namespace {

// Returns what is wrong with a line of the user's room: "'3/32' has no day 32 in March".
QString badLineText(const explorer::BadLine &bad)
{
    using Fault = explorer::BadLine::Fault;
    const QString text = QString::fromStdString(bad.text);
    switch (bad.fault) {
    case Fault::NoMonth:
        return YourRoomPanel::tr("'%1' has no month from 1 to 12").arg(text);
    case Fault::NoSuchDay:
        //: %2 is a day's number, %3 a month's name.
        return YourRoomPanel::tr("'%1' has no day %2 in %3")
            .arg(text)
            .arg(bad.day)
            .arg(monthText(bad.month, QLocale::LongFormat));
    case Fault::NoLeapDay:
        //: %2 is a year.
        return YourRoomPanel::tr("'%1' is not a date: %2 has no February 29")
            .arg(text)
            .arg(bad.year);
    case Fault::TooFewColumns:
        return YourRoomPanel::tr("'%1' has too few columns").arg(text);
    case Fault::NotDashed:
        return YourRoomPanel::tr("'%1' is not a date such as 2024-03-03 or 03-03").arg(text);
    case Fault::NotSlashed:
        return YourRoomPanel::tr("'%1' is not a date such as 3/5 or 3/5/2024").arg(text);
    case Fault::NotADate:
        break;
    }
    return YourRoomPanel::tr("'%1' is not a date").arg(text);
}

// Returns date as a line of the room's list: "03-03".
QString listLine(const simulation::Date &date)
{
    return QStringLiteral("%1-%2")
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

} // namespace

YourRoomPanel::YourRoomPanel(QWidget *parent)
    : QGroupBox(parent), m_ui(std::make_unique<Ui::YourRoomPanel>())
{
    m_ui->setupUi(this);
    // A few lines high, so that the calendar below stays in view as birthdays are typed; a
    // long list scrolls.
    QPlainTextEdit *edit = m_ui->birthdaysEdit;
    edit->setMaximumHeight(4 * edit->fontMetrics().lineSpacing() + 2 * edit->frameWidth() +
                           int(2 * edit->document()->documentMargin()));
    //: The forms of a date the field reads. A month's name may be written as the language
    //: writes it ("3. März", "3 mars", "3 de marzo"); 3/5 is read in the locale's order.
    m_ui->birthdaysEdit->setPlaceholderText(tr("2024-03-03, 03-03, 3/5, March 3, or CSV columns"));
    m_ui->birthdaysEdit->setToolTip(
        tr("Accepted: %1. Nothing entered is stored.").arg(m_ui->birthdaysEdit->placeholderText()));
    m_readTimer.setSingleShot(true);
    m_readTimer.setInterval(150);
    connect(&m_readTimer, &QTimer::timeout, this, &YourRoomPanel::readEnteredRoom);
    connect(m_ui->birthdaysEdit, &QPlainTextEdit::textChanged, &m_readTimer,
            qOverload<>(&QTimer::start));
    connect(m_ui->inviteButton, &QPushButton::clicked, this, [this] { inviteTheClass(); });
    connect(m_ui->saveButton, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            this, tr("Save the room's birthdays"), QStringLiteral("birthdays.txt"),
            tr("Lists of birthdays (*.txt *.csv);;All files (*)"));
        if (!path.isEmpty() && !saveList(path))
            QMessageBox::warning(this, tr("Save the room's birthdays"),
                                 tr("Cannot write %1.").arg(path));
    });
    connect(m_ui->openButton, &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getOpenFileName(this, tr("Open a List of Birthdays"), QString(),
                                         tr("Lists of birthdays (*.txt *.csv);;All files (*)"));
        if (path.isEmpty())
            return;
        QFile file(path);
        // A list of a room's birthdays is small; a larger file is not one, and a named pipe or
        // a device, which could wait or never end, is none.
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) ||
            file.size() > 10'000'000) {
            QMessageBox::warning(this, tr("Open a List of Birthdays"),
                                 tr("Cannot read %1 as a list of birthdays.").arg(path));
            return;
        }
        m_ui->birthdaysEdit->setPlainText(QString::fromUtf8(file.readAll()));
    });
    connect(&m_exact, &EvaluationWorker::answered, this,
            [this](const std::vector<calculator::Table> &tables) {
                const calculator::Table &table = tables.front();
                showExact(QString::fromStdString(table.rows.front()[1].value_or("0")),
                          table.figures.empty() ? 0 : table.figures.front()[1]);
            });
    connect(&m_exact, &EvaluationWorker::refused, this, [this](const calculator::Refusal &refusal) {
        m_ui->yourLabel->setText(
            m_ui->yourLabel->text() + QLatin1Char(' ') +
            tr("No exact value: %1").arg(QString::fromStdString(options::describe(refusal))));
    });
}

YourRoomPanel::~YourRoomPanel() = default;

QString YourRoomPanel::inviteTheClass(const QString &address, quint16 port)
{
    if (!m_classRoom) {
        m_classRoom = new ClassRoomDialog(this);
        m_classRoom->setAttribute(Qt::WA_DeleteOnClose);
        // The birthdays sent are the room's, one a line, as a list typed in would be.
        connect(m_classRoom, &ClassRoomDialog::datesChanged, this,
                [this](const std::vector<simulation::Date> &dates) {
                    QStringList lines;
                    for (const simulation::Date &date : dates)
                        lines << listLine(date);
                    m_ui->birthdaysEdit->setPlainText(lines.join(u'\n'));
                    // Not typed: read at once, without the pause that waits for typing to stop.
                    m_readTimer.stop();
                    readEnteredRoom();
                });
        connect(m_classRoom, &ClassRoomDialog::roomClosed, this, [this] {
            m_ui->birthdaysEdit->setReadOnly(false);
            m_ui->inviteButton->setEnabled(true);
            m_classRoom = nullptr;
        });
    }
    tellClassRoom();
    if (!m_classRoom->openRoom(address, port)) {
        m_classRoom->show();
        return {};
    }
    // While the class fills it, the room is theirs.
    m_ui->birthdaysEdit->setReadOnly(true);
    m_ui->inviteButton->setEnabled(false);
    m_classRoom->show();
    m_classRoom->raise();
    return m_classRoom->url();
}

bool YourRoomPanel::saveList(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QString text = m_ui->birthdaysEdit->toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    file.write(text.toUtf8());
    return file.commit();
}

void YourRoomPanel::addBirthday(const simulation::Date &date)
{
    if (m_classRoom)
        return;
    QString text = m_ui->birthdaysEdit->toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    text += listLine(date);
    m_ui->birthdaysEdit->setPlainText(text);
    readEnteredRoom();
}

void YourRoomPanel::tellClassRoom()
{
    if (!m_classRoom || !m_setting || !m_setting->settings)
        return;
    const auto &models = m_setting->settings->request.models;
    if (m_setting->model < models.size())
        m_classRoom->setRoomQuestion(m_setting->question, models[m_setting->model].name);
}

void YourRoomPanel::share(const RoomSetting *setting, RoomView *view)
{
    m_setting = setting;
    m_view = view;
}

void YourRoomPanel::showExact(const QString &value, double chance)
{
    if (!m_enteredPeople)
        return;
    const QString people = localCount(std::uint64_t(*m_enteredPeople));
    const QString figure = localDecimal(value.toStdString());
    QString text;
    if (m_setting->question.event == simulation::Event::Pairs)
        text = tr("The expected number in a room of %1 is %2.").arg(people, figure);
    else if (m_enteredHasEvent)
        text = tr("A room of %1 has this with probability %2.").arg(people, figure);
    else
        text = tr("A room of %1 has it with probability %2; yours does not.").arg(people, figure);
    m_ui->yourLabel->setText(m_ui->yourLabel->text() + QLatin1Char(' ') + text);
    emit roomEntered(double(*m_enteredPeople), chance);
}

void YourRoomPanel::readEnteredRoom()
{
    tellClassRoom();
    if (m_setting->yearPending) {
        m_setting->readYear(); // which reads the room
        return;
    }
    // 3/5 is read as the locale writes its dates: 3 May where the day comes first (but in C's
    // own locale, month first).
    const QString format = locale().dateFormat(QLocale::ShortFormat);
    const auto slashes = locale().language() != QLocale::C &&
            format.indexOf(QLatin1Char('d')) < format.indexOf(QLatin1Char('M'))
        ? explorer::SlashOrder::DayFirst
        : explorer::SlashOrder::MonthFirst;
    // The months' names in the user's language too, as the rooms write them.
    std::vector<explorer::MonthName> monthNames;
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            monthNames.push_back({locale().monthName(month, format).toStdString(), month});
            monthNames.push_back(
                {locale().standaloneMonthName(month, format).toStdString(), month});
        }
    }
    const QString typed = m_ui->birthdaysEdit->toPlainText();
    const explorer::EnteredRoom entered =
        explorer::readBirthdays(typed.toStdString(), slashes, monthNames);
    const QString slashesRead = !typed.contains(QLatin1Char('/')) ? QString()
        : slashes == explorer::SlashOrder::DayFirst
        ? QLatin1Char(' ') + tr("3/5 is read as 3 May, day first, as the locale writes dates.")
        : QLatin1Char(' ') + tr("3/5 is read as March 5, month first, as the locale writes dates.");
    m_ui->badList->clear();
    for (const explorer::BadLine &bad : entered.bad) {
        if (m_ui->badList->count() >= 1000)
            break;
        m_ui->badList->addItem(tr("Line %1: %2").arg(bad.line).arg(badLineText(bad)));
    }
    m_ui->badList->setVisible(!entered.bad.empty());
    m_enteredPeople.reset();
    if (entered.birthdays.empty()) {
        m_ui->yourLabel->setText(entered.bad.empty() ? QString() : tr("No line holds a date."));
        // The room shown was the one that is gone: the calendar and the list show none.
        m_view->clearIfShownBy(this);
        emit roomEntered(std::nullopt, 0);
        return;
    }
    const auto &year = m_setting->year;
    if (!year || year->dates.empty() || !m_setting->settings) {
        m_ui->yourLabel->setText(tr("Your room is read on the calendar: choose a year of dates "
                                    "(365, quarter, gregorian, us-births or a weights file of "
                                    "dates)."));
        emit roomEntered(std::nullopt, 0);
        return;
    }
    // The room's days on the calendar of all 366 dates, so that February 29 counts in any year.
    // For the given-person question, the first line is the given person.
    std::vector<std::uint32_t> days;
    for (const simulation::Date &date : entered.birthdays)
        days.push_back(std::uint32_t(simulation::calendarIndex(date)));
    simulation::RoomYear calendar;
    calendar.dates = simulation::calendarDates();
    calendar.year = simulation::Year::equallyLikely(calendar.dates.size());
    std::optional<std::uint32_t> given;
    const simulation::RoomQuestion &question = m_setting->question;
    if (question.event == simulation::Event::Given) {
        given = days.front();
        days.erase(days.begin());
    }
    const double measured =
        simulation::measure(question, days, calendar.year.days(), given.value_or(0));
    m_view->showRoom(calendar, days, given,
                     tr("Your room, %Ln person(s)", nullptr, int(days.size())), question, this);
    m_enteredPeople = days.size();
    m_enteredHasEvent = measured > 0;
    QString read = tr("%n person(s).", nullptr, int(days.size()));
    if (!entered.bad.empty())
        read += QLatin1Char(' ') + tr("%n line(s) not read.", nullptr, int(entered.bad.size()));
    m_ui->yourLabel->setText(read + slashesRead);
    if (days.empty())
        return;
    // From the table shown where it has the room's size; else computed.
    if (const auto kept = keptExactValue(*m_setting, days.size())) {
        m_exact.cancel();
        showExact(QString::fromStdString(kept->first), kept->second);
        return;
    }
    m_exact.evaluate(exactRequest(*m_setting, days.size()));
}

} // namespace explorer
