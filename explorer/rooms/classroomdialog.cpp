/*
 * Puts a class server behind a dialog and keeps the dialog in step with it. openRoom picks an
 * address and listens; on success showAddress draws the page's URL and QR code. The server's
 * signals and the teacher's buttons lead to showEntries, which rebuilds the list, refreshes the
 * match line and passes the dates on through datesChanged. setRoomQuestion stores the question and
 * the year's model that showMatch words its line by. Closing the dialog closes the server.
 */
#include "classroomdialog.h"
#include "ui_classroomdialog.h"

#include "classmatch.h"
#include "classserver.h"
#include "daytext.h"
#include "listenaddress.h"
#include "localfigures.h"
#include "qrcode.h"

#include <QCloseEvent>
#include <QNetworkInterface>

namespace explorer {

namespace {

// Returns the machine's addresses as the default's choice reads them, loopback last.
std::vector<classroom::InterfaceAddress> machineAddresses()
{
    std::vector<classroom::InterfaceAddress> addresses;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            // Link-local addresses are left out: they hold on one network segment only, and the
            // IPv6 ones need a zone that differs from machine to machine. An interface that is
            // down is still listed, its flag saying so.
            if (address.isLinkLocal())
                continue;
            addresses.push_back({address.toString().toStdString(),
                                 bool(flags & QNetworkInterface::IsUp),
                                 bool(flags & QNetworkInterface::IsLoopBack)});
        }
    }
    std::stable_partition(addresses.begin(), addresses.end(),
                          [](const auto &address) { return !address.loopback; });
    return addresses;
}

} // namespace

ClassRoomDialog::ClassRoomDialog(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ClassRoomDialog>()),
      m_server(std::make_unique<classroom::ClassServer>())
{
    m_ui->setupUi(this);
    // For the back row: the address and the count at twice the text's size.
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    m_ui->addressLabel->setFont(large);
    m_ui->joinedLabel->setFont(large);
    m_ui->matchLabel->setFont(large);
    for (const auto &address : machineAddresses())
        m_ui->addressBox->addItem(QString::fromStdString(address.address));
    connect(m_server.get(), &classroom::ClassServer::entriesChanged, this,
            &ClassRoomDialog::showEntries);
    connect(m_server.get(), &classroom::ClassServer::phonesChanged, this,
            &ClassRoomDialog::showEntries);
    connect(m_ui->pauseButton, &QPushButton::toggled, this,
            [this](bool paused) { m_server->entries().setPaused(paused); });
    connect(m_ui->removeButton, &QPushButton::clicked, this, [this] {
        // Rows are added in the order of dates(), so the row serves as the entry's index. It is -1
        // when no row is current, which must not be turned into a std::size_t.
        const int row = m_ui->entriesList->currentRow();
        if (row < 0)
            return;
        m_server->entries().remove(std::size_t(row));
        showEntries();
    });
    connect(m_ui->clearButton, &QPushButton::clicked, this, [this] {
        m_server->entries().clear();
        showEntries();
    });
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QDialog::close);
    // activated comes only from the user's choice, so the setCurrentText in openRoom does not call
    // openRoom again.
    connect(m_ui->addressBox, &QComboBox::activated, this, [this] {
        // Keeps the present port when the address changes; a URL without a port gives 0, which
        // asks for a free one.
        const quint16 port = m_server->url().port(0);
        openRoom(m_ui->addressBox->currentText(), port);
    });
}

// Defaulted here because the header only declares the Ui class and ClassServer, and unique_ptr
// needs the whole types to delete them.
ClassRoomDialog::~ClassRoomDialog() = default;

// The box shows the address tried even where listening fails. On failure the reason takes the
// place of the URL and the QR code is cleared, so that no one scans an address that does not
// answer.
bool ClassRoomDialog::openRoom(const QString &address, quint16 port)
{
    QString chosen = address;
    if (chosen.isEmpty()) {
        const auto found = classroom::defaultListenAddress(machineAddresses());
        chosen = found ? QString::fromStdString(*found) : QStringLiteral("127.0.0.1");
    }
    m_ui->addressBox->setCurrentText(chosen);
    if (!m_server->listen(QHostAddress(chosen), port)) {
        m_ui->addressLabel->setText(
            tr("The room cannot be opened on %1: %2").arg(chosen, m_server->errorString()));
        m_ui->qrLabel->clear();
        return false;
    }
    showAddress();
    showEntries();
    return true;
}

QString ClassRoomDialog::url() const
{
    return m_server->url().toString();
}

void ClassRoomDialog::showAddress()
{
    const QString address = url();
    // Half the text's height but at least 6 pixels: a height of 20 gives 10, a height of 10 gives
    // 6 rather than 5.
    m_ui->addressLabel->setText(address);
    // Modules large enough for a camera at the back of the room, within the screen.
    const int module = std::max(6, fontMetrics().height() / 2);
    m_ui->qrLabel->setPixmap(QPixmap::fromImage(classroom::qrCode(address, module)));
    m_ui->qrLabel->setAccessibleName(tr("QR code of %1").arg(address));
}

// Rebuilds everything that depends on the entries. It runs for a change in the phones and on
// opening too, so datesChanged can bring the same dates again.
void ClassRoomDialog::showEntries()
{
    const std::vector<simulation::Date> dates = m_server->entries().dates();
    m_ui->joinedLabel->setText(tr("Joined: %1. Birthdays sent: %2.")
                                   .arg(localCount(std::uint64_t(m_server->phones())),
                                        localCount(std::uint64_t(dates.size()))));
    // Read before clear(), which leaves no current row.
    const int row = m_ui->entriesList->currentRow();
    m_ui->entriesList->clear();
    for (std::size_t i = 0; i < dates.size(); ++i)
        m_ui->entriesList->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(dateText(dates[i])));
    // Keeps the selection at its place. With the last of five entries removed, row 4 becomes
    // min(4, 3) = 3; with no entries left it is -1, no row.
    m_ui->entriesList->setCurrentRow(std::min(row, int(dates.size()) - 1));
    showMatch(dates);
    emit datesChanged(dates);
}

void ClassRoomDialog::setRoomQuestion(const simulation::RoomQuestion &question,
                                      const std::string &model)
{
    // Stored before showMatch and calendarYear, which read both members.
    m_question = question;
    m_model = model;
    // A day chosen for a phone is drawn from the question's year, where its weights are known.
    if (const auto year = calendarYear())
        m_server->setDayChooser(
            [year = *year](std::mt19937_64 &random) { return classroom::drawDay(year, random); });
    showMatch(m_server->entries().dates());
}

std::optional<classroom::CalendarYear> ClassRoomDialog::calendarYear() const
{
    if (m_model == "365")
        return classroom::CalendarYear::Days365;
    if (m_model == "quarter")
        return classroom::CalendarYear::Quarter;
    if (m_model == "gregorian")
        return classroom::CalendarYear::Gregorian;
    return std::nullopt;
}

// Only the classic question, two people on the very same day, gets a line; for others the text
// stays empty and the label is hidden. A match is told on whatever model, while the chance of the
// next one also needs a year that calendarYear knows. The fraction's decimal is its quotient:
// 23/365 is about 0.0630.
void ClassRoomDialog::showMatch(const std::vector<simulation::Date> &dates)
{
    QString text;
    const bool classic = m_question.event == simulation::Event::Any && m_question.atLeast == 2 &&
        m_question.within == 0;
    if (const auto match = classroom::firstMatch(dates); match && classic) {
        //: %1 is the birthday's place in the order they came, %2 its date: "March 3".
        text = tr("Birthday %1 is the first to share a day: %2.")
                   .arg(localCount(std::uint64_t(match->birthday)), dateText(match->date));
    } else if (const auto year = calendarYear(); classic && year) {
        const classroom::Fraction chance = classroom::nextMatchChance(dates, *year);
        //: %1 is a fraction, "23/365"; %2 the same as a decimal.
        text = tr("No two share a birthday yet. The next one shares a day with probability %1 "
                  "= %2.")
                   .arg(QStringLiteral("%1/%2").arg(localCount(chance.numerator),
                                                    localCount(chance.denominator)),
                        localFixed(double(chance.numerator) / double(chance.denominator), 4));
    }
    m_ui->matchLabel->setText(text);
    m_ui->matchLabel->setVisible(!text.isEmpty());
}

void ClassRoomDialog::closeEvent(QCloseEvent *event)
{
    // Closed before roomClosed is emitted, so that whoever hears the signal finds the server
    // already closed.
    m_server->close();
    emit roomClosed();
    event->accept();
}

} // namespace explorer
