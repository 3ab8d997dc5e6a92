#include "chartparts.h"

#include <QChart>
#include <QGuiApplication>
#include <QLogValueAxis>
#include <QPalette>
#include <QScreen>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <cmath>

namespace explorer {

namespace {

// A curve of more points than this is thinned for drawing; the table keeps every row.
constexpr std::size_t kMostDrawnPoints = 2000;

} // namespace

void setPoints(QXYSeries *series, const QList<QPointF> &points)
{
    if (series->points() != points)
        series->replace(points);
}

QColor lineColour(std::size_t model, bool dark)
{
    // Neither list holds the text's colour, which the target's line and the user's room take.
    static const char *const light[] = {"#0072B2", "#D55E00", "#009E73",
                                        "#CC79A7", "#E69F00", "#56B4E9"};
    static const char *const darkOnes[] = {"#56B4E9", "#E69F00", "#F0E442",
                                           "#CC79A7", "#00C08B", "#FF7F50"};
    return QColor(dark ? darkOnes[model % kLineColours] : light[model % kLineColours]);
}

Qt::PenStyle lineStyle(std::size_t model)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashDotLine, Qt::DashDotDotLine};
    return styles[model / kLineColours % 3];
}

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

void applyPalette(QChart *chart, const QPalette &palette)
{
    // A theme restyles every part of the chart, and costs milliseconds: set only when it changes.
    const QChart::ChartTheme theme =
        isDark(palette) ? QChart::ChartThemeDark : QChart::ChartThemeLight;
    if (chart->theme() != theme)
        chart->setTheme(theme);
    // These colours must follow setTheme, which sets brushes and axis colours of its own and would
    // overwrite them.
    chart->setBackgroundBrush(palette.color(QPalette::Base));
    chart->setTitleBrush(palette.color(QPalette::Text));
    chart->legend()->setLabelColor(palette.color(QPalette::Text));
    chart->legend()->setBackgroundVisible(false);
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsColor(palette.color(QPalette::Text));
        axis->setTitleBrush(palette.color(QPalette::Text));
        QColor grid = palette.color(QPalette::Text);
        grid.setAlphaF(0.2f);
        axis->setGridLineColor(grid);
        axis->setLinePenColor(palette.color(QPalette::Mid));
    }
}

Curve curveOf(const calculator::Table &table, std::size_t column, const std::vector<double> &xs,
              bool logAxis)
{
    Curve curve;
    const std::size_t rows = table.rows.size();
    // Room for the thinned rows and the last one. The stride below rounds up: 2000 rows give 1,
    // while 5000 give 3, which keeps 1667 rows and then the last.
    curve.points.reserve(qsizetype(std::min(rows, kMostDrawnPoints + 1)));
    // Rows are thinned evenly as the axis spreads them: in n on a linear axis, in log n on a
    // logarithmic one, where rows spaced evenly in n would leave the small groups a few points.
    const std::size_t stride = (rows + kMostDrawnPoints - 1) / kMostDrawnPoints;
    // The sizes must ascend. For sizes 1 to 1000000 the step is 13.8 / 2000, about 0.0069, so each
    // row up to about 145 is kept and later ones ever more sparsely. A step of 0, for a short
    // table, keeps each positive size.
    const auto firstPositive = std::find_if(xs.begin(), xs.end(), [](double x) { return x > 0; });
    const double logStep = logAxis && firstPositive != xs.end() && rows > kMostDrawnPoints
        ? std::log(xs.back() / *firstPositive) / double(kMostDrawnPoints)
        : 0;
    double lastLog = -INFINITY;
    for (std::size_t row = 0; row < rows; ++row) {
        const bool last = row + 1 == rows;
        if (logAxis) {
            if (xs[row] <= 0)
                continue;
            const double log = std::log(xs[row]);
            if (log < lastLog + logStep && !last)
                continue;
            lastLog = log;
        } else if (row % stride != 0 && !last) {
            continue;
        }
        const double y = table.figures[row][column];
        // A NaN adds no point, so the line runs straight from the point before it to the one
        // after.
        if (!std::isnan(y)) {
            curve.points.append({xs[row], y});
            curve.highest = std::max(curve.highest, y);
            curve.lowest = std::min(curve.lowest, y);
        }
    }
    return curve;
}

Qt::PenStyle formulaStyle(const std::vector<calculator::Table::Role> &roles, std::size_t column)
{
    // The formulas of the same model before this one, each once, its error beside it.
    using Kind = calculator::Table::Kind;
    const auto formula = [&](std::size_t c) {
        return roles[c].model == roles[column].model &&
            (roles[c].kind == Kind::Approximation || roles[c].kind == Kind::Error);
    };
    std::size_t before = 0;
    for (std::size_t c = column; c-- > 1 && formula(c);)
        before += roles[c].kind == Kind::Approximation;
    const std::size_t own = roles[column].kind == Kind::Error ? before - 1 : before;
    return own % 2 == 0 ? Qt::DashLine : Qt::DotLine;
}

QAbstractAxis *groupSizeAxis(bool logAxis)
{
    if (logAxis) {
        auto *axis = new QLogValueAxis;
        axis->setBase(10);
        axis->setLabelFormat(QStringLiteral("%g"));
        return axis;
    }
    auto *axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    return axis;
}

void setGroupSizes(QAbstractAxis *axis, double low, double high, int ticks)
{
    if (auto *log = qobject_cast<QLogValueAxis *>(axis)) {
        log->setRange(low, std::max(high, low * 10));
        return;
    }
    auto *linear = static_cast<QValueAxis *>(axis);
    linear->setRange(low, std::max(high, low + 1));
    // Ticks at round group sizes, about five of them and no more than ticks, whatever the
    // range's ends.
    const double span = std::max(high - low, 1.0);
    const double most = std::clamp(ticks, 2, 8);
    const double magnitude = std::pow(10.0, std::floor(std::log10(span / std::min(5.0, most))));
    double interval = magnitude;
    for (const double step : {2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) {
        if (span / interval <= most)
            break;
        interval = magnitude * step;
    }
    linear->setTickInterval(std::max(interval, 1.0));
}

void thinLogTicks(QLogValueAxis *axis, double length, double extent)
{
    const double decades = std::log10(axis->max() / axis->min());
    if (!std::isfinite(decades) || decades <= 0 || extent <= 0)
        return;
    const double room = std::max(1.0, std::floor(length / extent));
    // The ticks are the powers of the base within the range, one more than its steps.
    int step = 1;
    while (decades / step + 1 > room && step < 300)
        ++step;
    const double base = std::pow(10.0, step);
    if (axis->base() != base)
        axis->setBase(base);
}

void thinValueTicks(QValueAxis *axis, int ticks)
{
    const int count = std::clamp(ticks, 2, 5);
    // Five ticks fall on quarters of a range of 0 to 1; three on halves.
    const int shown = count >= 5 ? 5 : count >= 3 ? 3 : 2;
    if (axis->tickCount() != shown)
        axis->setTickCount(shown);
}

QFont screenFont(const QFont &font)
{
    if (font.pointSizeF() <= 0)
        return font;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96;
    QFont sized = font;
    sized.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * dpi / 72))));
    return sized;
}

QString powerOfTen(int exponent)
{
    if (exponent >= 0 && exponent <= 3)
        return QString::number(std::pow(10, exponent), 'f', 0);
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString written = QStringLiteral("10");
    if (exponent < 0)
        written += QChar(0x207B);
    for (const QChar digit : QString::number(std::abs(exponent)))
        written += superscripts.at(digit.digitValue());
    return written;
}

} // namespace explorer
