#pragma once

// What the explorer's window writes out: the chart as a PNG picture or an SVG drawing, the table
// as CSV, and both, with the question in words, on a printer's pages. Each export tells the user,
// in a message over the window, where a file could not be written.

#include "question.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace explorer {

class BirthdayChartView;
class ResultModel;

class Exports
{
    Q_DECLARE_TR_FUNCTIONS(explorer::Exports)

public:
    // Writes out what window shows: chart, and model's table for the settings shown() returns
    // (none where nothing is shown), and for the first match the row of means() (a row a model);
    // question() is what the form asks, and targetsShown() whether the chart shows a target. All
    // outlive it.
    Exports(QWidget *window, BirthdayChartView *chart, const ResultModel *model,
            std::function<const std::optional<Requests> &()> shown,
            std::function<Question()> question, std::function<bool()> targetsShown,
            std::function<const calculator::Table &()> means);

    // Returns the table as shared-birthday-table -f csv writes it for the same question.
    std::string csvText() const;
    // Write the chart as a PNG picture or an SVG drawing, or the table as CSV; return whether the
    // file was written, after telling the user where it was not.
    bool saveChartAsPng(const QString &path);
    // Writes the chart as a PNG picture width pixels wide.
    bool saveChartAsPng(const QString &path, int width);
    // Asks for the width of the PNG picture, twice the chart's on the screen to begin with;
    // returns 0 where the user cancels.
    int askPictureWidth();
    bool saveChartAsSvg(const QString &path);
    bool saveTableAsCsv(const QString &path);
    // Prints the chart with its title and the question, then the table, on printer's pages.
    void printTo(QPrinter *printer);
    // Moves Print, and Page setup beside it, to the front of a print preview's tool bar, where a
    // narrow screen shows them: Qt puts them last, folded behind the bar's extension there.
    static void showPrintFirst(QPrintPreviewDialog &preview);

private:
    QWidget *m_window;
    BirthdayChartView *m_chart;
    const ResultModel *m_model;
    std::function<const std::optional<Requests> &()> m_shown;
    std::function<Question()> m_question;
    std::function<bool()> m_targetsShown;
    std::function<const calculator::Table &()> m_means;
};

} // namespace explorer
