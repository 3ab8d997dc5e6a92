// The content floor for the explorer's start-up: a bare program that builds the explorer's own
// widgets (its window's layout, menus and form, the chart and the table, in the explorer's style)
// and fills them from constants, computing nothing with the calculator, then quits once the chart
// has been painted with its curves, as explorer_startup does. What the explorer takes beyond
// this is what its own way of starting and answering costs.

#include "application.h"
#include "birthdaychartview.h"
#include "catalogue.h"
#include "explorerstyle.h"
#include "figuredelegate.h"
#include "quitwhenpainted.h"
#include "resultmodel.h"
#include "ui_explorerwindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The classic pair's table for 1 to 100 people, as doubles written with six decimals: the chance
// that two of n share a day of days equally likely ones.
calculator::Table classicTable()
{
    calculator::Table table;
    table.header = {"people", "365", "quarter"};
    table.roles = {{calculator::Table::Kind::People, 0},
                   {calculator::Table::Kind::Exact, 0},
                   {calculator::Table::Kind::Exact, 1}};
    for (int n = 1; n <= 100; ++n) {
        std::vector<std::optional<std::string>> row {std::to_string(n)};
        std::vector<double> figures {double(n)};
        for (const double days : {365.0, 365.25}) {
            double none = 1;
            for (int i = 1; i < n; ++i)
                none *= 1 - i / days;
            char text[32];
            std::snprintf(text, sizeof text, "%.6f", 1 - none);
            row.emplace_back(text);
            figures.push_back(1 - none);
        }
        table.rows.push_back(std::move(row));
        table.figures.push_back(std::move(figures));
    }
    return table;
}

} // namespace

int main(int, char *argv[])
{
    birthday::openCatalogue();
    int qtArgc = 1;
    const std::unique_ptr<TApplication> application =
        TApplication::open(qtArgc, argv, "explorer_floor_startup");
    QApplication::setStyle(new explorer::ExplorerStyle);
    QMainWindow window;
    Ui::ExplorerWindow ui;
    ui.setupUi(&window);
    window.setWindowIcon(TApplication::programIcon());

    const calculator::Table values = classicTable();
    calculator::Table targets;
    targets.header = {"model", "people"};
    targets.roles = {{calculator::Table::Kind::Model, 0}, {calculator::Table::Kind::People, 0}};
    targets.rows = {{"365", "23"}, {"quarter", "23"}};
    targets.figures = {{NAN, 23}, {NAN, 23}};
    auto *chart = new explorer::BirthdayChartView;
    auto *title = new QLabel(QStringLiteral("Probability that at least 2 of n people share a "
                                            "birthday"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(chart->chart()->titleFont());
    ui.chartLayout->insertWidget(0, title);
    ui.chartLayout->insertWidget(1, chart, 3);
    chart->showAnswer(&values, targets,
                      {title->text(), false, 0.5, QStringLiteral("0.5"), false, {}}, false);
    explorer::ResultModel model;
    model.setTable(values);
    ui.tableView->setModel(&model);
    ui.tableView->setItemDelegate(new explorer::FigureDelegate(ui.tableView));
    ui.tableView->verticalHeader()->hide();
    ui.tableView->horizontalHeader()->setResizeContentsPrecision(20);
    ui.tableView->resizeColumnsToContents();

    QuitWhenPainted quit;
    chart->viewport()->installEventFilter(&quit);
    window.show();
    return application->exec();
}
