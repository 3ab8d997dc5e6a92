#include "form1.h"

#include "accessibleinterfaces.h"
#include "application.h"
#include "config-shared-birthday.h"
#include "decimalseparator.h"
#include "panelfonts.h"
#include "sharedbirthdaytable.h"
#include "ui_form1.h"
#include "windowcontent.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The explanation panel has no scroll bar, so all 35 lines of its text must fit its height. They
// do at the design's 13 pixels from line to line; a face whose lines lie farther apart at the
// designed size, as most do, is set smaller until they fit.
QFont explanationFont(const QPlainTextEdit *panel)
{
    const qsizetype lines = explanationText().count(u'\n') + 1;
    const qreal height =
        panel->height() - 2 * panel->frameWidth() - 2 * panel->document()->documentMargin();
    QFont font = proportionalFont(kPanelFontPixels);
    while (font.pixelSize() > 1 && lines * std::ceil(QFontMetricsF(font).lineSpacing()) > height)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// Relative luminance and contrast ratio as the W3C's accessibility guidelines define them.
double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
        0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    // The list form of minmax returns values; the two-argument form would return references to
    // the temporaries.
    const auto [darker, lighter] = std::minmax({relativeLuminance(a), relativeLuminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

// Pure blue where it reads on the window's background. Where it does not, as in dark themes, the
// palette's own link colour, blended towards white or black (whichever stands out more) just
// enough to read: dark themes' link colours are often too dark for body text too.
QColor creditColour(const QPalette &palette)
{
    const QColor background = palette.color(QPalette::Window);
    if (contrastRatio(kCreditColour, background) >= kReadableContrast)
        return kCreditColour;
    const QColor link = palette.color(QPalette::Link);
    const QColor target =
        contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background)
        ? QColor(Qt::white)
        : QColor(Qt::black);
    constexpr int kSteps = 20;
    QColor blended = link;
    for (int step = 1; step <= kSteps && contrastRatio(blended, background) < kReadableContrast;
         ++step) {
        const double t = double(step) / kSteps;
        blended.setRgbF(float(link.redF() + t * (target.redF() - link.redF())),
                        float(link.greenF() + t * (target.greenF() - link.greenF())),
                        float(link.blueF() + t * (target.blueF() - link.blueF())));
    }
    return blended;
}

// A panel shows its selection only while it has the focus: the text control paints an unfocused
// selection with the inactive colours.
void hideSelectionWhileUnfocused(QPalette &palette)
{
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm1>())
{
    // Before any of its widgets is met by a screen reader.
    installAccessibleInterfaces();
    m_ui->setupUi(this);
    setWindowIcon(TApplication::programIcon());

    setFont(proportionalFont(kWindowFontPixels));
    m_ui->Memo1->setFont(explanationFont(m_ui->Memo1));
    m_ui->Memo2->setFont(fixedPitchFont(kFixedFace, kPanelFontPixels));
    QFont creditFont = proportionalFont(kCreditFontPixels);
    creditFont.setUnderline(true);
    m_ui->StaticText1->setFont(creditFont);
    applyColours();

    m_ui->Memo1->setPlainText(explanationText());
    m_ui->StaticText1->setText(creditText());
    QString header;
    for (std::size_t i = 0; i < birthday::TableHeaderLines.size(); ++i) {
        const std::string_view line = birthday::translatedHeaderLine(i);
        header += QString::fromUtf8(line.data(), qsizetype(line.size())) + u'\n';
    }
    m_ui->Memo2->setPlainText(header);

    // The credit line is as tall as designed, or as its text where the face is taller.
    m_ui->StaticText1->resize(
        m_ui->StaticText1->width(),
        std::max(m_ui->StaticText1->height(), m_ui->StaticText1->sizeHint().height()));
    connect(m_ui->StaticText1, &ClickableLabel::clicked, this, &TForm1::StaticText1Click);

    // Smaller, the credit line would cover the panels' text. The explanation stays whole, and
    // the credit line's text too, where it is the wider.
    const QRect explanation = m_ui->Memo1->geometry();
    const int panelsBottom = std::max(explanation.bottom(), m_ui->Memo2->geometry().bottom()) + 1;
    setMinimumSize(std::max(explanation.right() + 1 + explanation.left(),
                            m_ui->StaticText1->sizeHint().width()),
                   panelsBottom + explanation.top() + m_ui->StaticText1->height());

    // Ctrl+E, or either panel's context menu, opens the explorer for other questions.
    auto *explore = new QAction(tr("E&xplore other questions…"), this);
    explore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    explore->setShortcutContext(Qt::WindowShortcut);
    connect(explore, &QAction::triggered, this, &TForm1::openExplorer);
    addAction(explore);
    m_ui->Memo1->addContextMenuAction(explore);
    m_ui->Memo2->addContextMenuAction(explore);
    const QString here = QCoreApplication::applicationDirPath();
    m_explorerProgram = QStringLiteral("shared-birthday-explorer");
    for (const QString &candidate : {here + QLatin1String("/../explorer/shared-birthday-explorer"),
                                     here + QLatin1String("/shared-birthday-explorer")}) {
        if (QFileInfo(candidate).isExecutable()) {
            m_explorerProgram = QFileInfo(candidate).canonicalFilePath();
            break;
        }
    }

    m_ui->Memo1->setFocus();
    const QRect available = screen()->availableGeometry();
    if (available.width() >= width() && available.height() >= height()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available));
    } else {
        // On a screen too small for the window, the frame (and so the title bar, to move the
        // window by) starts at the screen's top left corner.
        move(available.topLeft());
    }
}

TForm1::~TForm1() = default;

void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::ActivationChange:
        if (isActiveWindow() && !m_activated) {
            m_activated = true;
            FormActivate();
        }
        break;
    case QEvent::PaletteChange:
        applyColours();
        break;
    default:
        break;
    }
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int creditHeight = m_ui->StaticText1->height();
    m_ui->StaticText1->setGeometry(0, height() - creditHeight, width(), creditHeight);
}

void TForm1::FormActivate()
{
    QTextDocument *table = m_ui->Memo2->document();
    {
        QTextCursor end(table);
        end.movePosition(QTextCursor::End);
        // The rows are the program's output, not an edit: Undo must not take them away again.
        // And as nothing is painted while the handler runs, the rows are laid out once, at the end.
        table->setUndoRedoEnabled(false);
        end.beginEditBlock();
        const auto finish = qScopeGuard([&] {
            end.endEditBlock();
            table->setUndoRedoEnabled(true);
        });
        const char separator = birthday::decimalSeparatorFromEnvironment();
        birthday::ComputeSharedBirthdayRows([&](const birthday::TSharedBirthdayRow &row) {
            end.insertText(QString::fromLatin1(birthday::FormatSharedBirthdayRow(row, separator)) +
                           u'\n');
        });
    }

    // Selecting the first character, not just placing the caret there, is what brings the first
    // line back into view after the appends.
    QTextCursor first(table);
    first.setPosition(1, QTextCursor::KeepAnchor);
    m_ui->Memo2->setTextCursor(first);
    m_ui->Memo2->ensureCursorVisible();
}

void TForm1::StaticText1Click()
{
    const QString homePage = QString::fromUtf8(SHARED_BIRTHDAY_HOME_PAGE);
    if (QDesktopServices::openUrl(QUrl(homePage)))
        return;
    // The desktop has said it cannot open the page: no opener, or one that found no browser. An
    // opener that starts and fails later cannot be told from success.
    TApplication::shareIconWithDialogs();
    auto *box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                tr("The maker's home page could not be opened in a web browser. "
                                   "Its address is:\n\n%1")
                                    .arg(homePage),
                                QMessageBox::Ok, this);
    // Selectable, so that the address can be copied into a browser by hand.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal and without a nested event loop: the handler still returns at once.
    box->open();
}

void TForm1::openExplorer()
{
    if (QProcess::startDetached(m_explorerProgram, {}))
        return;
    TApplication::shareIconWithDialogs();
    auto *box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                tr("The explorer could not be started: %1 is missing or cannot "
                                   "be run.")
                                    .arg(m_explorerProgram),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TForm1::applyColours()
{
    QPalette explanation = palette();
    explanation.setColor(QPalette::Base, kExplanationBackground);
    // The background stays pale yellow under any palette, so the system's text colour is kept
    // only while it is readable on it; a dark theme's light text would not be.
    if (contrastRatio(explanation.color(QPalette::Text), kExplanationBackground) <
        kReadableContrast)
        explanation.setColor(QPalette::Text, Qt::black);
    hideSelectionWhileUnfocused(explanation);
    m_ui->Memo1->setPalette(explanation);

    QPalette table = palette();
    hideSelectionWhileUnfocused(table);
    m_ui->Memo2->setPalette(table);

    QPalette credit = palette();
    credit.setColor(QPalette::WindowText, creditColour(credit));
    m_ui->StaticText1->setPalette(credit);
}
