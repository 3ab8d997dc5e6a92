#include "birthdaychartview.h"

#include "chartparts.h"

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace explorer;

// The chart with the title in it, while a picture of it is taken.
class BirthdayChartView::Titled
{
public:
    explicit Titled(BirthdayChartView *view) : m_view(view)
    {
        m_view->chart()->setTitle(m_view->title());
        layOut();
    }
    ~Titled() { m_view->chart()->setTitle(QString()); }
    Titled(const Titled &) = delete;
    Titled &operator=(const Titled &) = delete;

private:
    BirthdayChartView *m_view;
};

BirthdayChartView::BirthdayChartView(QWidget *parent) : QChartView(parent)
{
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    setAccessibleName(tr("Chart"));
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // A name the legend has to shorten is shown whole on pointing at it.
    chart()->legend()->setShowToolTips(true);
    m_cursorLine = new QGraphicsLineItem(chart());
    m_cursorLine->setZValue(100);
    m_cursorLine->hide();
    m_intervals = new QGraphicsPathItem(chart());
    m_intervals->setZValue(90);
    connect(chart(), &QChart::plotAreaChanged, this, [this] {
        placeIntervals();
        placeLabels();
    });
    applyPalette(chart(), palette());
}

void BirthdayChartView::showAnswer(const calculator::Table *values,
                                   const calculator::Table &targets, const ChartQuestion &question,
                                   bool logAxis)
{
    m_values = values;
    m_logAxis = logAxis;
    m_targets = targets;
    const bool retitled = question.title != m_question.title;
    m_question = question;
    if (retitled)
        emit titleChanged(m_question.title);
    draw();
}

void BirthdayChartView::setLogAxis(bool logAxis)
{
    m_logAxis = logAxis;
    draw();
}

void BirthdayChartView::setLogValues(bool logValues)
{
    m_logValues = logValues;
    draw();
}

void BirthdayChartView::setTextScale(double scale)
{
    m_textScale = scale;
    applyTextScale();
}

void BirthdayChartView::applyTextScale()
{
    const QFont usual = font();
    const auto scaled = [&](QFont base) {
        base.setPointSizeF(usual.pointSizeF() * m_textScale);
        return base;
    };
    const QFont text = scaled(usual);
    if (chart()->legend()->font() != text)
        chart()->legend()->setFont(text);
    for (QAbstractAxis *axis : chart()->axes()) {
        if (axis->labelsFont() != text)
            axis->setLabelsFont(text);
        QFont title = text;
        title.setBold(true);
        if (axis->titleFont() != title)
            axis->setTitleFont(title);
    }
    for (const auto &[name, marker] : m_markers) {
        if (marker.second->pointLabelsFont() != text)
            marker.second->setPointLabelsFont(text);
    }
    if (m_roomMarker && m_roomMarker->pointLabelsFont() != text)
        m_roomMarker->setPointLabelsFont(text);
}

void BirthdayChartView::setRoom(std::optional<QPointF> room)
{
    // Each change of question reads the room again, mostly to the same point.
    if (room == m_room)
        return;
    m_room = room;
    draw();
}

void BirthdayChartView::setSimulated(std::vector<simulation::SimulatedSize> points)
{
    m_simulated = std::move(points);
    draw();
}

void BirthdayChartView::placeIntervals()
{
    QPainterPath path;
    if (m_simulatedMarker && !m_simulated.empty()) {
        const QRectF area = chart()->plotArea();
        const double tick = 3;
        for (const simulation::SimulatedSize &point : m_simulated) {
            if (m_logValues && point.mean <= 0)
                continue;
            // A logarithmic axis has no 0: an interval from 0 is drawn down to a tenth.
            const double lowest = m_logValues && point.low <= 0 ? point.mean / 10 : point.low;
            const QPointF low = chart()->mapToPosition({point.people, lowest}, m_simulatedMarker);
            const QPointF high =
                chart()->mapToPosition({point.people, point.high}, m_simulatedMarker);
            if (low.x() < area.left() - 0.5 || low.x() > area.right() + 0.5)
                continue;
            path.moveTo(low);
            path.lineTo(high);
            path.moveTo(low.x() - tick, low.y());
            path.lineTo(low.x() + tick, low.y());
            path.moveTo(high.x() - tick, high.y());
            path.lineTo(high.x() + tick, high.y());
        }
    }
    // Lighter than the curves, which show through.
    QColor faint = palette().color(QPalette::Text);
    faint.setAlphaF(0.5f);
    QPen pen(faint);
    pen.setWidthF(1);
    m_intervals->setPen(pen);
    m_intervals->setPath(path);
}

void BirthdayChartView::placeLabels()
{
    const QRectF area = chart()->plotArea();
    for (const LabelSpot &spot : m_labelSpots) {
        const QFontMetricsF metrics(spot.label->pointLabelsFont());
        const double half = metrics.horizontalAdvance(spot.label->pointLabelsFormat()) / 2 + 2;
        const QPointF dot = chart()->mapToPosition(spot.dot, spot.label);
        // Above its dot and the labels before it, and not beyond the plot's sides.
        const double x = area.width() > 2 * half
            ? std::clamp(dot.x(), area.left() + half, area.right() - half)
            : dot.x();
        // Clear of the dot, which is 9 pixels wide.
        const double y = dot.y() - 5 - spot.level * (metrics.height() + 1);
        setPoints(spot.label, {chart()->mapToValue(QPointF(x, y), spot.label)});
    }
}

void BirthdayChartView::clearChart()
{
    chart()->removeAllSeries();
    m_lines.clear();
    m_markers.clear();
    m_roomMarker = nullptr;
    m_simulatedMarker = nullptr;
    m_labelSpots.clear();
    for (QAbstractAxis *axis : chart()->axes())
        chart()->removeAxis(axis), delete axis;
}

void BirthdayChartView::draw()
{
    static const calculator::Table none;
    const calculator::Table &table = m_values ? *m_values : none;
    const bool logAxis = m_logAxis;
    // The lines and axes stay from one change to the next, each handed its new points, so that
    // Qt Charts keeps its legend and layout; a change of axis starts them afresh.
    if (!m_values || table.header.empty() || logAxis != m_drawnOnLogAxis ||
        m_logValues != m_drawnOnLogValues) {
        clearChart();
        m_drawnOnLogAxis = logAxis;
        m_drawnOnLogValues = m_logValues;
    }
    m_xs.clear();
    if (!m_values || table.header.empty()) {
        moveCursor(std::nullopt);
        return;
    }
    const bool pairs = m_question.pairs;
    const bool dark = isDark(palette());

    if (chart()->axes().isEmpty()) {
        QAbstractAxis *xAxis = groupSizeAxis(logAxis);
        xAxis->setTitleText(tr("group size (people)"));
        chart()->addAxis(xAxis, Qt::AlignBottom);
        if (m_logValues) {
            auto *values = new QLogValueAxis;
            values->setBase(10);
            values->setLabelFormat(QStringLiteral("%.0e"));
            chart()->addAxis(values, Qt::AlignLeft);
        } else {
            chart()->addAxis(new QValueAxis, Qt::AlignLeft);
        }
        applyPalette(chart(), palette());
    }
    QAbstractAxis *xAxis = chart()->axes(Qt::Horizontal).front();
    QAbstractAxis *yAxis = chart()->axes(Qt::Vertical).front();

    for (const auto &figures : table.figures)
        m_xs.push_back(figures.front());
    double lowest = 0;
    double highest = pairs ? 0 : 1;
    double xLow = m_xs.empty() ? 0 : m_xs.front();
    double xHigh = m_xs.empty() ? 1 : m_xs.back();
    if (logAxis)
        xLow = std::max(xLow, 1.0);
    double smallest = 1; // the smallest value above 0, for a logarithmic axis of values
    std::size_t model = 0;
    // Each model's colour, which its approximations take too, and its target's dot by its name.
    std::map<std::size_t, QColor> colours;
    std::map<std::string, QColor> namedColours;
    std::map<QString, QLineSeries *> kept;
    m_lines.swap(kept);
    // Returns the line named name, kept from before or new, with pen.
    const auto line = [&](const QString &name, const QPen &pen) {
        QLineSeries *series = nullptr;
        if (const auto found = kept.find(name); found != kept.end()) {
            series = found->second;
            kept.erase(found);
        } else {
            series = new QLineSeries;
            series->setName(name);
            chart()->addSeries(series);
            series->attachAxis(xAxis);
            series->attachAxis(yAxis);
        }
        if (series->pen() != pen)
            series->setPen(pen);
        m_lines[name] = series;
        return series;
    };
    for (std::size_t column = 1; column < table.header.size(); ++column) {
        const std::string &name = table.header[column];
        const calculator::Table::Role role = table.roles[column];
        // Errors have a chart of their own.
        if (role.kind == calculator::Table::Kind::Error)
            continue;
        const bool approximation = role.kind == calculator::Table::Kind::Approximation;
        Curve curve = curveOf(table, column, m_xs, logAxis);
        if (m_logValues) {
            // A logarithmic axis has no 0: the values above it, from the smallest.
            curve.points.removeIf([](const QPointF &point) { return point.y() <= 0; });
            for (const QPointF &point : curve.points)
                smallest = std::min(smallest, point.y());
        }
        highest = std::max(highest, curve.highest);
        lowest = std::min(lowest, curve.lowest);
        QPen pen(approximation ? colours[role.model] : lineColour(model, dark));
        pen.setWidthF(approximation ? 1.5 : 2.0);
        if (approximation)
            pen.setStyle(formulaStyle(table.roles, column));
        else
            pen.setStyle(lineStyle(model)), colours[role.model] = namedColours[name] = pen.color();
        model += approximation ? 0 : 1;
        setPoints(line(QString::fromStdString(name), pen), curve.points);
    }
    QStringList description;
    // The markers too stay, a dot and a label a model, moved to the new group sizes.
    std::map<std::string, std::pair<QScatterSeries *, QScatterSeries *>> markers;
    std::map<std::string, std::pair<QScatterSeries *, QScatterSeries *>> keptMarkers;
    keptMarkers.swap(m_markers);
    m_labelSpots.clear();
    if (!pairs && m_question.target && !m_targets.rows.empty()) {
        const double target = *m_question.target;
        QPen pen(palette().color(QPalette::Text));
        pen.setStyle(Qt::DotLine);
        setPoints(line(tr("target %1").arg(m_question.targetText), pen),
                  {{xLow, target}, {xHigh, target}});
        // Each model's group is a dot on the target line; its label, "365: 23", sits above it,
        // raised a step where it would cover the label of a group close by.
        const auto position = [&](double n) { return logAxis ? std::log(n) : n; };
        const double span = std::max(position(xHigh) - position(xLow), 1e-9);
        std::optional<double> previous;
        int level = 0;
        for (std::size_t r = 0; r < m_targets.rows.size(); ++r) {
            const auto &row = m_targets.rows[r];
            const std::string modelName = *row[0];
            const std::string people = *row[1];
            description << tr("%1: %2 people reach %3.")
                               .arg(QString::fromStdString(modelName),
                                    QString::fromStdString(people), m_question.targetText);
            // A group beyond the range is marked at the chart's edge, its label pointing on.
            const double group = m_targets.figures[r][1];
            const double n = std::clamp(group, xLow, xHigh);
            const QString labelText = QString::fromStdString(modelName + ": " + people);
            const QString format = group > xHigh ? labelText + QStringLiteral(" →")
                : group < xLow                   ? QStringLiteral("← ") + labelText
                                                 : labelText;
            level = previous && std::abs(position(n) - *previous) < 0.12 * span ? level + 1 : 0;
            previous = position(n);
            auto &[dot, label] = markers[modelName];
            if (const auto found = keptMarkers.find(modelName); found != keptMarkers.end()) {
                std::tie(dot, label) = found->second;
                keptMarkers.erase(found);
            } else {
                dot = new QScatterSeries;
                dot->setName(tr("%1 reaches the target").arg(QString::fromStdString(modelName)));
                dot->setMarkerSize(9);
                label = new QScatterSeries;
                label->setName(dot->name());
                label->setMarkerSize(1);
                label->setPointLabelsVisible(true);
                label->setPointLabelsClipping(false);
                for (QScatterSeries *series : {dot, label}) {
                    chart()->addSeries(series);
                    series->attachAxis(xAxis);
                    series->attachAxis(yAxis);
                    for (QLegendMarker *entry : chart()->legend()->markers(series))
                        entry->setVisible(false);
                }
            }
            dot->setColor(namedColours[modelName]);
            dot->setBorderColor(palette().color(QPalette::Base));
            label->setColor(Qt::transparent);
            label->setBorderColor(Qt::transparent);
            label->setPointLabelsColor(palette().color(QPalette::Text));
            if (label->pointLabelsFormat() != format)
                label->setPointLabelsFormat(format);
            setPoints(dot, {{n, target}});
            m_labelSpots.push_back({label, {n, target}, level});
        }
    }
    for (const auto &[name, pair] : keptMarkers) {
        for (QScatterSeries *series : {pair.first, pair.second})
            chart()->removeSeries(series), delete series;
    }
    m_markers = std::move(markers);
    // The user's room, where one is entered.
    if (m_room && !m_roomMarker) {
        m_roomMarker = new QScatterSeries;
        m_roomMarker->setName(tr("your room"));
        m_roomMarker->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        m_roomMarker->setMarkerSize(10);
        m_roomMarker->setPointLabelsVisible(true);
        m_roomMarker->setPointLabelsFormat(tr("your room: @xPoint"));
        m_roomMarker->setPointLabelsClipping(false);
        chart()->addSeries(m_roomMarker);
        m_roomMarker->attachAxis(xAxis);
        m_roomMarker->attachAxis(yAxis);
    }
    if (m_roomMarker) {
        m_roomMarker->setColor(palette().color(QPalette::Text));
        m_roomMarker->setPointLabelsColor(palette().color(QPalette::Text));
        const bool shown = m_room && m_room->x() >= xLow && m_room->x() <= xHigh;
        setPoints(m_roomMarker, shown ? QList<QPointF> {*m_room} : QList<QPointF> {});
        if (shown)
            description << tr("Your room of %1 people has a chance of %2.")
                               .arg(m_room->x())
                               .arg(m_room->y());
    }
    // What rooms of each size measured, beside the curves.
    if (!m_simulated.empty() && !m_simulatedMarker) {
        m_simulatedMarker = new QScatterSeries;
        m_simulatedMarker->setName(pairs ? tr("simulated rooms (mean, 95 %)")
                                         : tr("simulated rooms (share, 95 %)"));
        m_simulatedMarker->setMarkerSize(5);
        chart()->addSeries(m_simulatedMarker);
        m_simulatedMarker->attachAxis(xAxis);
        m_simulatedMarker->attachAxis(yAxis);
    }
    if (m_simulatedMarker) {
        // Hollow, so that the curve shows through.
        QColor faint = palette().color(QPalette::Text);
        faint.setAlphaF(0.7f);
        m_simulatedMarker->setColor(Qt::transparent);
        m_simulatedMarker->setBorderColor(faint);
        QList<QPointF> points;
        for (const simulation::SimulatedSize &point : m_simulated) {
            if (m_logValues && point.mean <= 0)
                continue;
            points.append({point.people, point.mean});
            highest = std::max(highest, point.high);
        }
        setPoints(m_simulatedMarker, points);
        for (QLegendMarker *entry : chart()->legend()->markers(m_simulatedMarker))
            entry->setVisible(!points.isEmpty());
        if (!m_simulated.empty())
            description << tr("Rooms were run for %1 group sizes.").arg(m_simulated.size());
    }
    for (const auto &[name, series] : kept)
        chart()->removeSeries(series), delete series;

    setGroupSizes(xAxis, xLow, xHigh);
    if (m_logValues)
        yAxis->setRange(std::pow(10, std::floor(std::log10(smallest))),
                        highest > smallest ? highest : smallest * 10);
    else
        yAxis->setRange(lowest, highest > lowest ? highest : lowest + 1);
    const QString yTitle = pairs ? tr("expected number that share") : tr("probability");
    if (yAxis->titleText() != yTitle)
        yAxis->setTitleText(yTitle);
    setAccessibleDescription(m_question.title + QLatin1String(". ") +
                             description.join(QLatin1Char(' ')));
    if (m_cursorRow && *m_cursorRow >= m_xs.size())
        m_cursorRow.reset();
    applyTextScale();
    moveCursor(m_cursorRow);
    placeIntervals();
    placeLabels();
}

void BirthdayChartView::moveCursor(std::optional<std::size_t> row)
{
    m_cursorRow = row;
    static const calculator::Table none;
    const calculator::Table &table = m_values ? *m_values : none;
    if (!row || *row >= table.rows.size() || chart()->series().isEmpty()) {
        m_cursorLine->hide();
        emit cursorMoved(-1);
        emit cursorTextChanged(table.rows.empty()
                                   ? QString()
                                   : tr("Point at the chart, or press Left and Right in it, "
                                        "to read the exact values."));
        return;
    }
    QAbstractSeries *first = chart()->series().front();
    const QRectF area = chart()->plotArea();
    const double x = chart()->mapToPosition(QPointF(m_xs[*row], 0), first).x();
    if (x >= area.left() - 0.5 && x <= area.right() + 0.5) {
        m_cursorLine->setLine(x, area.top(), x, area.bottom());
        QPen pen(palette().color(QPalette::Text));
        pen.setStyle(Qt::DashDotLine);
        m_cursorLine->setPen(pen);
        m_cursorLine->show();
    } else {
        m_cursorLine->hide();
    }
    QStringList values;
    for (std::size_t column = 1; column < table.header.size(); ++column) {
        if (table.roles[column].kind != calculator::Table::Kind::Exact)
            continue;
        QString value = QStringLiteral("%1 %2").arg(
            QString::fromStdString(table.header[column]),
            table.rows[*row][column] ? QString::fromStdString(*table.rows[*row][column])
                                     : tr("n/a"));
        // On a logarithmic axis of tiny chances, the chance as odds too: "1 in 3.4e+12".
        if (const double figure = table.figures[*row][column];
            m_logValues && !m_question.pairs && figure > 0 && figure < 1) {
            const double odds = 1 / figure;
            value += QLatin1Char(' ') +
                tr("(1 in %1)")
                    .arg(odds < 1e6 ? QString::number(odds, 'f', odds < 10 ? 1 : 0)
                                    : QString::number(odds, 'g', 3));
        }
        values << value;
    }
    emit cursorMoved(qsizetype(*row));
    emit cursorTextChanged(tr("%1 people: %2")
                               .arg(QString::fromStdString(*table.rows[*row].front()),
                                    values.join(QLatin1String(", "))));
}

void BirthdayChartView::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        clearChart();
        applyPalette(chart(), palette());
        draw();
    }
}

void BirthdayChartView::paintEvent(QPaintEvent *event)
{
    QChartView::paintEvent(event);
    if (m_values)
        emit painted();
}

void BirthdayChartView::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    if (m_xs.empty() || chart()->series().isEmpty())
        return;
    const QPointF scene = mapToScene(event->position().toPoint());
    const QPointF value =
        chart()->mapToValue(chart()->mapFromScene(scene), chart()->series().front());
    const auto after = std::lower_bound(m_xs.begin(), m_xs.end(), value.x());
    std::size_t row = std::size_t(after - m_xs.begin());
    if (row == m_xs.size() || (row > 0 && value.x() - m_xs[row - 1] < *after - value.x()))
        row = std::max<std::size_t>(row, 1) - 1;
    moveCursor(row);
}

void BirthdayChartView::keyPressEvent(QKeyEvent *event)
{
    if (m_xs.empty()) {
        QChartView::keyPressEvent(event);
        return;
    }
    const std::size_t last = m_xs.size() - 1;
    const std::size_t step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    std::size_t row = m_cursorRow.value_or(0);
    switch (event->key()) {
    case Qt::Key_Left:
        row = m_cursorRow ? (row > step ? row - step : 0) : 0;
        break;
    case Qt::Key_Right:
        row = m_cursorRow ? std::min(row + step, last) : 0;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = last;
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    moveCursor(row);
}

void BirthdayChartView::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // The plot area is known once the chart has been laid out for the new size.
    QTimer::singleShot(0, this, [this] { moveCursor(m_cursorRow); });
}

void BirthdayChartView::layOut()
{
    // A chart lays out its axes, title and legend when its posted events are handled; a picture
    // taken straight after a change would lack them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QPixmap BirthdayChartView::picture()
{
    const Titled titled(this);
    return grab();
}

QImage BirthdayChartView::picture(int width)
{
    const Titled titled(this);
    // Drawn at a finer pixel ratio rather than stretched: texts and lines as sharp as the size.
    const double scale = double(width) / std::max(1, this->width());
    QImage image(QSize(width, std::max(1, int(std::lround(height() * scale)))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    render(&painter, QRectF(0, 0, this->width(), height()), rect());
    painter.end();
    return image;
}

void BirthdayChartView::paintOn(QPainter &painter, const QRectF &target)
{
    const Titled titled(this);
    render(&painter, target);
}

bool BirthdayChartView::writeSvg(const QString &path)
{
    const Titled titled(this);
    QSvgGenerator drawing;
    drawing.setFileName(path);
    drawing.setSize(size());
    drawing.setViewBox(rect());
    drawing.setTitle(chart()->title());
    drawing.setDescription(accessibleDescription());
    QPainter painter;
    if (!painter.begin(&drawing))
        return false;
    render(&painter);
    return painter.end();
}
