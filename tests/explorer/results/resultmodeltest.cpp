// The explorer's table model: it shows the calculator's answer cell for cell, copies a selection
// as tab-separated text, and its cells are sized as the style sizes them.

#include "resultmodel.h"
#include "figuredelegate.h"
#include "requestfor.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <variant>
#include <vector>

class ResultModelTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheAnswerCellForCell();
    void copiesASelectionAsTabSeparatedText();
    void aTableOfTheSameShapeIsShownInPlace();
    void cellsAreSizedAsTheStyleSizesThem();
};

void ResultModelTest::cellsAreSizedAsTheStyleSizesThem()
{
    // Figures, words, a dash for a missing value, a long fraction: each cell's size, from the
    // delegate's kept layouts, is the one the style's own item gives it.
    calculator::Table table;
    table.header = {"people", "365", "us-births"};
    table.rows = {{"1", "0.000000", std::nullopt},
                  {"23", "0.507297", "1/3"},
                  {"1000000000000000000", "1.000000", "123456789/987654321987654321"},
                  {"-", "0.1", "0.999999"}};
    explorer::ResultModel model;
    model.setTable(table);
    QTableView view;
    view.setModel(&model);
    explorer::FigureDelegate figures(&view);
    QStyledItemDelegate styled;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                QCOMPARE(figures.sizeHint(option, index), styled.sizeHint(option, index));
            }
        }
        // In another font too, once the delegate has kept the first one's layouts.
        QFont bigger = option.font;
        bigger.setPointSizeF(bigger.pointSizeF() * 1.7);
        option.font = bigger;
        option.fontMetrics = QFontMetrics(bigger);
    }
}

void ResultModelTest::showsTheAnswerCellForCell()
{
    explorer::ResultModel model;
    model.setTable(
        calculator::evaluate(requestFor("365,quarter", calculator::Question::Any, 2, 100)));
    QCOMPARE(model.rowCount(), 99);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("365"));
    QCOMPARE(model.data(model.index(21, 0)).toString(), QStringLiteral("23"));
    QCOMPARE(model.data(model.index(21, 1)).toString(), QStringLiteral("0.507297"));
    QCOMPARE(model.data(model.index(21, 2)).toString(), QStringLiteral("0.506865"));
    QCOMPARE(model.data(model.index(21, 1), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));

    // A formula with no value shows as the text writer shows it.
    calculator::Request approximate = requestFor("5", calculator::Question::Any, 30, 30);
    approximate.atLeast = 3;
    approximate.approximations = true;
    model.setTable(calculator::evaluate(approximate));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("5 ~DM"));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("n/a"));
}

void ResultModelTest::copiesASelectionAsTabSeparatedText()
{
    explorer::ResultModel model;
    model.setTable(
        calculator::evaluate(requestFor("365,quarter", calculator::Question::Any, 22, 24)));
    const QModelIndexList selection {model.index(1, 2), model.index(0, 1), model.index(1, 0)};
    QCOMPARE(model.tabSeparated(selection),
             QStringLiteral("22\t0.475695\t0.475276\n23\t0.507297\t0.506865\n"));
    QCOMPARE(model.tabSeparated({}), QString());
    // Every row, as Ctrl+A selects them, comes with the columns' headings.
    const QModelIndexList rows {model.index(0, 0), model.index(2, 1)};
    QCOMPARE(model.tabSeparated(rows),
             QStringLiteral("people\t365\n22\t0.475695\n23\t0.507297\n24\t0.538344\n"));
    // With the locale's comma, as the command line's text writes it; the table keeps its point.
    model.setDecimalPoint(u',');
    QCOMPARE(model.tabSeparated(rows),
             QStringLiteral("people\t365\n22\t0,475695\n23\t0,507297\n24\t0,538344\n"));
    QCOMPARE(*model.table().rows[0][1], std::string("0.475695"));
}

void ResultModelTest::aTableOfTheSameShapeIsShownInPlace()
{
    // A change that keeps the rows and columns updates the cells and header, so that the view
    // keeps its scroll position and selection; any other resets the model.
    explorer::ResultModel model;
    model.setTable(
        calculator::evaluate(requestFor("365,quarter", calculator::Question::Any, 2, 100)));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    calculator::Request three = requestFor("365,gregorian", calculator::Question::Any, 2, 100);
    three.atLeast = 3;
    model.setTable(calculator::evaluate(three));
    QCOMPARE(reset.size(), 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(1).toModelIndex(), model.index(98, 2));
    QCOMPARE(header.size(), 1);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("gregorian"));
    QCOMPARE(model.data(model.index(86, 1)).toString(), QStringLiteral("0.511065"));
    model.setTable(
        calculator::evaluate(requestFor("365,gregorian", calculator::Question::Any, 2, 50)));
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 49);
}

QTEST_MAIN(ResultModelTest)
#include "resultmodeltest.moc"
