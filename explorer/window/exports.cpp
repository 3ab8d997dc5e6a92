// What the window writes out: the chart as a PNG picture or an SVG drawing, the table as CSV,
// and both on a printer's pages.

#include "exports.h"

#include "birthdaychartview.h"
#include "report.h"
#include "resultmodel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace explorer {

Exports::Exports(QWidget *window, BirthdayChartView *chart, const ResultModel *model,
                 std::function<const std::optional<Requests> &()> shown,
                 std::function<Question()> question, std::function<bool()> targetsShown,
                 std::function<const calculator::Table &()> means)
    : m_window(window), m_chart(chart), m_model(model), m_shown(std::move(shown)),
      m_question(std::move(question)), m_targetsShown(std::move(targetsShown)),
      m_means(std::move(means))
{ }

std::string Exports::csvText() const
{
    const std::optional<Requests> &shown = m_shown();
    if (!shown)
        return {};
    options::Settings settings = shown->values;
    settings.format = options::Format::Csv;
    const calculator::Table &means = m_means();
    if (means.rows.empty())
        return options::report(settings, m_model->table(), '.');
    // The table program's table of the first match ends with each year's mean.
    calculator::Table table = m_model->table();
    std::vector<std::optional<std::string>> row {"mean"};
    for (std::size_t column = 1; column < table.header.size(); ++column) {
        const auto found = std::find_if(means.rows.begin(), means.rows.end(), [&](const auto &r) {
            return r[0] == table.header[column];
        });
        row.push_back(found == means.rows.end() ? std::nullopt : (*found)[1]);
    }
    table.rows.push_back(std::move(row));
    return options::report(settings, table, '.');
}

bool Exports::saveChartAsPng(const QString &path)
{
    if (m_chart->picture().save(path, "PNG"))
        return true;
    QMessageBox::warning(m_window, tr("Save Chart as PNG"), tr("Cannot write %1.").arg(path));
    return false;
}

int Exports::askPictureWidth()
{
    const int screen = m_chart->width();
    const int height = m_chart->height();
    QInputDialog ask(m_window);
    ask.setWindowTitle(tr("Save Chart as PNG"));
    ask.setLabelText(tr("Width of the picture in pixels (the chart is %1 × %2 on the screen; "
                        "the height keeps its proportions):")
                         .arg(screen)
                         .arg(height));
    ask.setInputMode(QInputDialog::IntInput);
    ask.setIntRange(100, 20000);
    ask.setIntValue(std::clamp(2 * screen, 100, 20000));
    ask.setIntStep(100);
    return ask.exec() == QDialog::Accepted ? ask.intValue() : 0;
}

bool Exports::saveChartAsPng(const QString &path, int width)
{
    if (m_chart->picture(width).save(path, "PNG"))
        return true;
    QMessageBox::warning(m_window, tr("Save Chart as PNG"), tr("Cannot write %1.").arg(path));
    return false;
}

bool Exports::saveChartAsSvg(const QString &path)
{
    if (m_chart->writeSvg(path) && QFileInfo(path).size() > 0)
        return true;
    QMessageBox::warning(m_window, tr("Save Chart as SVG"), tr("Cannot write %1.").arg(path));
    return false;
}

void Exports::printTo(QPrinter *printer)
{
    // The question is the document's title, which a PDF reader shows.
    printer->setDocName(m_chart->title());
    printer->setCreator(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRectF area(0, 0, page.width(), page.height());
    // The question in words above the chart: the years, the group sizes, and the target.
    QFont text = m_window->font();
    text.setPointSizeF(11);
    painter.setFont(text);
    const QFontMetricsF metrics(text, printer);
    const Question asked = m_question();
    QStringList years;
    for (const std::string &name : asked.namedModels)
        years << QString::fromStdString(name);
    if (!asked.days.empty())
        years << QString::fromStdString(asked.days);
    if (!asked.weightsPath.empty())
        years << QFileInfo(QString::fromStdString(asked.weightsPath)).fileName();
    QString words =
        tr("Years: %1. Group sizes %2 to %3.")
            .arg(years.join(QLatin1String(", ")), QString::fromStdString(asked.firstPeople),
                 QString::fromStdString(asked.lastPeople));
    if (m_targetsShown())
        words += QLatin1Char(' ') +
            tr("Target probability %1.").arg(QString::fromStdString(asked.target));
    const QRectF wordsBox = painter.boundingRect(area, Qt::TextWordWrap, words);
    painter.drawText(area, Qt::TextWordWrap, words);
    // The chart, as wide as the page and two thirds as high, with its title in it.
    const double top = wordsBox.height() + metrics.height();
    const QRectF chartBox(0, top, area.width(), std::min(area.width() * 0.66, area.height() - top));
    m_chart->paintOn(painter, chartBox);
    // Then the table, a line a row, its columns as wide as their widest cell, in as many blocks
    // side by side as the page's width holds, each with its header, and on as many pages as it
    // takes.
    const calculator::Table &table = m_model->table();
    if (table.rows.empty()) {
        painter.end();
        return;
    }
    std::vector<double> widths;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        double widest =
            metrics.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < m_model->rowCount() && row < 2000; ++row)
            widest = std::max(
                widest,
                metrics.horizontalAdvance(m_model->data(m_model->index(row, column)).toString()));
        widths.push_back(widest + metrics.averageCharWidth() * 2);
    }
    const double blockWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
    const double gap = metrics.averageCharWidth() * 4;
    const int blocks = std::max(1, int((area.width() + gap) / (blockWidth + gap)));
    const double lineHeight = metrics.height() * 1.15;
    const auto line = [&](double left, double y, const auto &cell) {
        double x = left;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            painter.drawText(QRectF(x, y, widths[column], lineHeight),
                             (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             cell(int(column)));
            x += widths[column];
        }
    };
    double blockTop = chartBox.bottom() + metrics.height();
    int block = 0;
    double y = blockTop;
    const auto header = [&] {
        line(block * (blockWidth + gap), y,
             [&](int column) { return m_model->headerData(column, Qt::Horizontal).toString(); });
        y += lineHeight * 1.3;
    };
    header();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (y + lineHeight > area.height()) {
            // The next block beside this one, or the first of a new page.
            if (++block == blocks) {
                printer->newPage();
                block = 0;
                blockTop = 0;
            }
            y = blockTop;
            header();
        }
        line(block * (blockWidth + gap), y,
             [&](int column) { return m_model->data(m_model->index(row, column)).toString(); });
        y += lineHeight;
    }
    painter.end();
}

void Exports::showPrintFirst(QPrintPreviewDialog &preview)
{
    // Qt adds Page setup and Print last to the preview's tool bar, where a narrow screen folds
    // them away behind the bar's extension: they come first.
    auto *bar = preview.findChild<QToolBar *>();
    if (!bar)
        return;
    QList<QAction *> actions = bar->actions();
    actions.removeIf([](const QAction *action) { return action->isSeparator(); });
    if (actions.size() < 3)
        return;
    QAction *first = actions.front();
    for (QAction *action : actions.mid(actions.size() - 2)) {
        bar->removeAction(action);
        bar->insertAction(first, action);
    }
    bar->insertSeparator(first);
}

bool Exports::saveTableAsCsv(const QString &path)
{
    QSaveFile file(path);
    const std::string text = csvText();
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit())
        return true;
    QMessageBox::warning(m_window, tr("Save Table as CSV"),
                         tr("Cannot write %1: %2.").arg(path, file.errorString()));
    return false;
}

} // namespace explorer
