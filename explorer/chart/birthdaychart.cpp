/*
 * Draws an answer on a Qt chart: a curve for each exact or approximate column, marks for the
 * target or the first match, and points for the user's room, simulated rooms and filled rooms. The
 * setters that change what is shown store it and call draw(), which redraws the whole state but
 * reuses axes and series from the drawing before. The steps of one drawing share a Frame: the
 * curves come first, because they fix the models' colours, later steps widen its range, and the
 * axes get their ranges after that. Text sizes, legend, ticks and titles follow, since they
 * measure the result.
 */
#include "birthdaychart.h"
#include "logticksitem.h"

#include "chartparts.h"
#include "intervalsitem.h"
#include "legenditem.h"
#include "localfigures.h"
#include "targetlabelsitem.h"

#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace explorer {

// What the steps of one drawing share: the axes, the range drawn, the lines of the drawing
// before that no step has drawn again yet, each model's colour by its name, and the sentences
// that describe it.
struct BirthdayChart::Frame
{
    // Both axes belong to the chart; the frame borrows them for one drawing.
    QAbstractAxis *xAxis = nullptr;
    QAbstractAxis *yAxis = nullptr;
    bool logAxis = false;
    double xLow = 0;
    double xHigh = 1;
    // The steps widen lowest and highest as they add points, and setRanges reads them, so a step
    // that adds a taller point has to run before it.
    double lowest = 0;
    double highest = 1;
    double smallest = 1; // the smallest value above 0, for a logarithmic axis of values
    // Keyed by the series' name. A line that a step asks for moves back to m_lines; what is left
    // here at the end is removed from the chart and deleted.
    std::map<QString, QLineSeries *> kept;
    // Filled by drawColumns from the column headers and read by the target and first-match steps,
    // so a model's name in the targets must match its header; an unmatched name gives an invalid
    // colour.
    std::map<std::string, QColor> colours;
    QStringList description;
    std::vector<TargetLabelsItem::Label> labels; // placed once the axes have their ranges
};

BirthdayChart::BirthdayChart()
{
    // The legend's entries are drawn in rows that wrap, each as its line is drawn.
    legend()->setAlignment(Qt::AlignBottom);
    // Qt's own legend is taken out of the layout, shrunk to nothing and made transparent, so it
    // takes no room from the plot. It still carries the font that applyTextScale gives it.
    legend()->detachFromChart();
    legend()->setGeometry(QRectF());
    legend()->setOpacity(0);
    m_legend = new LegendItem(this);
    // The axes' figures in the locale's form, as the table writes them.
    setLocalizeNumbers(true);
    setLocale(QLocale());
    // Read before any legend rows are added: layOutLegend adds their height to these margins, not
    // to the current ones, so repeated layouts do not pile up.
    m_usualMargins = margins();
    m_cursorLine = new QGraphicsLineItem(this);
    m_cursorLine->setZValue(100);
    m_cursorLine->hide();
    m_intervals = new IntervalsItem(this);
    m_targetLabels = new TargetLabelsItem(this);
    m_logTicks = new LogTicksItem(this);
    // Ticks thin out as the plot narrows, rather than their labels shorten, and a title the
    // plot is too short for steps aside.
    connect(this, &QChart::plotAreaChanged, this, &BirthdayChart::thinTicks);
    // Connected after the items exist, because the handlers work on them as soon as the plot area
    // changes.
    connect(this, &QChart::plotAreaChanged, this, &BirthdayChart::fitTitles);
    connect(this, &QChart::plotAreaChanged, this, &BirthdayChart::layOutLegend);
    applyPalette(this, m_palette);
}

std::vector<std::pair<QString, QRectF>> BirthdayChart::targetLabels() const
{
    return m_targetLabels->placed();
}

// Axes and series are thrown away first, so that draw() creates them anew under the new palette;
// frameFor applies the palette again once new axes exist.
void BirthdayChart::usePalette(const QPalette &palette)
{
    m_palette = palette;
    clearChart();
    applyPalette(this, m_palette);
    draw();
}

// Changes fonts without a redraw. The usual font must be sized in points, since pointSizeF() is -1
// for one sized in pixels and would scale to a negative size.
void BirthdayChart::setTextScale(const QFont &usual, double scale)
{
    m_usualFont = usual;
    m_textScale = scale;
    applyTextScale();
}

// Keeps the pointer to values, not a copy: the table must stay alive and in place until the next
// call, because later redraws, showCursor and cursorText read it. Null means there is nothing to
// draw. The targets and the question are copied.
void BirthdayChart::showAnswer(const calculator::Table *values, const calculator::Table &targets,
                               const ChartQuestion &question, bool logAxis)
{
    m_values = values;
    m_logAxis = logAxis;
    m_targets = targets;
    m_question = question;
    draw();
}

void BirthdayChart::setLogAxis(bool logAxis)
{
    m_logAxis = logAxis;
    draw();
}

// draw() notices that the kind of axis differs from the one last drawn and rebuilds the axes and
// series instead of reusing them.
void BirthdayChart::setLogValues(bool logValues)
{
    m_logValues = logValues;
    draw();
}

// Called by draw() as well as setTextScale, because newly created axes and markers start with
// default fonts. Most fonts are compared before they are set, so an unchanged one does not disturb
// the layout. With a usual size of 10 points and a scale of 2.5, axis text is 25 points and the
// legend's 20.
void BirthdayChart::applyTextScale()
{
    const QFont &usual = m_usualFont;
    const auto scaled = [&](QFont base) {
        base.setPointSizeF(usual.pointSizeF() * m_textScale);
        return base;
    };
    const QFont text = scaled(usual);
    // The legend, which names the lines the labels and the colours tell apart, grows to twice
    // the usual size and no more, so that its rows leave the plot its room.
    QFont entries = usual;
    entries.setPointSizeF(usual.pointSizeF() * std::min(m_textScale, 2.0));
    if (legend()->font() != entries)
        legend()->setFont(entries);
    for (QAbstractAxis *axis : axes()) {
        if (axis->labelsFont() != text)
            axis->setLabelsFont(text);
        QFont title = text;
        title.setBold(true);
        if (axis->titleFont() != title)
            axis->setTitleFont(title);
    }
    m_targetLabels->setFont(text);
    m_logTicks->setFont(text);
    if (m_roomMarker && m_roomMarker->pointLabelsFont() != text)
        m_roomMarker->setPointLabelsFont(text);
}

void BirthdayChart::setRoom(std::optional<QPointF> room)
{
    // Each change of question reads the room again, mostly to the same point.
    if (room == m_room)
        return;
    m_room = room;
    draw();
}

void BirthdayChart::setSimulated(std::vector<simulation::SimulatedSize> points)
{
    m_simulated = std::move(points);
    draw();
}

// Each entry is one room, holding the number of people it took; drawFilledRooms turns the list
// into shares.
void BirthdayChart::setFilledRooms(std::vector<std::size_t> people)
{
    if (people == m_filledRooms)
        return;
    m_filledRooms = std::move(people);
    draw();
}

// removeAllSeries deletes the series, so the chart's own pointers to them are dropped here and the
// drawing steps create new ones. removeAxis instead hands the axis back to the caller, which is
// why each is deleted by hand.
void BirthdayChart::clearChart()
{
    removeAllSeries();
    m_lines.clear();
    m_markers.clear();
    m_roomMarker = nullptr;
    m_simulatedMarker = nullptr;
    m_filledMarker = nullptr;
    m_targetLabels->setLabels({}, nullptr);
    for (QAbstractAxis *axis : axes())
        removeAxis(axis), delete axis;
}

// Redraws from the stored state, so any setter may call it at any time. The order of the steps
// matters: colours and extremes come from the curves, marks build on them, ranges need the final
// extremes, and the layout needs the final fonts and ranges.
void BirthdayChart::draw()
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
    // frameFor appends to this list, so it has to start empty. Left empty when there are no
    // values, it makes rowNearest return nullopt.
    m_xs.clear();
    if (!m_values || table.header.empty()) {
        // With nothing to show, the description and the cursor go too, and drawn() is still
        // emitted so that listeners hear of the empty chart.
        m_description.clear();
        showCursor(std::nullopt);
        emit drawn();
        return;
    }
    Frame frame = frameFor(table, logAxis);
    drawColumns(frame, table);
    if (m_question.first) {
        drawFilledRooms(frame);
        drawFirstMarks(frame);
    } else {
        drawTargets(frame);
    }
    drawRoom(frame);
    drawSimulated(frame);
    // These lines were in the last drawing and no step asked for them again, for example a column
    // that the new answer lacks. Removing a series gives it back to the caller, so it is deleted
    // here.
    for (const auto &[name, series] : frame.kept)
        removeSeries(series), delete series;
    // Waits until the curves, the filled rooms and the simulated intervals have had their say in
    // the extremes.
    setRanges(frame);
    m_description =
        m_question.title + QLatin1String(". ") + frame.description.join(QLatin1Char(' '));
    // Has to come before the legend, ticks and titles are fitted, as those are measured with the
    // fonts set here.
    applyTextScale();
    m_intervals->setIntervals(m_simulated, m_simulatedMarker, m_logValues,
                              m_palette.color(QPalette::Text));
    m_targetLabels->setColour(m_palette.color(QPalette::Text));
    layOutLegend();
    thinTicks();
    fitTitles();
    // The cast yields null for an axis that is not logarithmic, so the item receives just the axes
    // whose ticks it should write.
    m_logTicks->setAxes(qobject_cast<QLogValueAxis *>(frame.xAxis),
                        qobject_cast<QLogValueAxis *>(frame.yAxis), !m_question.pairs);
    m_logTicks->setColour(m_palette.color(QPalette::Text));
    // The labels keep clear of the user's room's mark and its label.
    std::vector<TargetLabelsItem::Label> room;
    if (m_roomMarker && !m_roomMarker->points().isEmpty()) {
        const QPointF at = m_roomMarker->points().front();
        // The series' format holds the placeholder "@xPoint", which Qt fills in when it draws. It
        // is filled in here too, so that the obstacle is as wide as the label on screen: for 23
        // people, "your room: 23" in English.
        QString text = m_roomMarker->pointLabelsFormat();
        room.push_back({text.replace(QLatin1String("@xPoint"), QString::number(at.x())), at, {}});
    }
    m_targetLabels->setObstacles(std::move(room));
    // Each target marker is attached to the same two axes, so the first can stand for the rest;
    // without markers there is none to pass.
    m_targetLabels->setLabels(std::move(frame.labels),
                              m_markers.empty() ? nullptr : m_markers.begin()->second);
    emit drawn();
}

// Creates axes on the first drawing or after clearChart, and otherwise reuses them. The rows must
// be in ascending order of group size, because the first and last become the range and rowNearest
// searches the sizes by halves. The highest value starts at 1 for a plain probability, so that its
// axis reaches 1 even when the curve stays low, and at 0 for the other questions.
BirthdayChart::Frame BirthdayChart::frameFor(const calculator::Table &table, bool logAxis)
{
    if (axes().isEmpty()) {
        QAbstractAxis *xAxis = groupSizeAxis(logAxis);
        xAxis->setTitleText(tr("group size (people)"));
        addAxis(xAxis, Qt::AlignBottom);
        if (m_logValues) {
            auto *values = new QLogValueAxis;
            values->setBase(10);
            values->setLabelFormat(QStringLiteral("%g"));
            addAxis(values, Qt::AlignLeft);
        } else {
            addAxis(new QValueAxis, Qt::AlignLeft);
        }
        applyPalette(this, m_palette);
    }
    Frame frame;
    frame.xAxis = axes(Qt::Horizontal).front();
    frame.yAxis = axes(Qt::Vertical).front();
    frame.logAxis = logAxis;
    for (const auto &figures : table.figures)
        m_xs.push_back(figures.front());
    // A distribution's chances are small: its axis ends where its curves do.
    frame.highest = m_question.pairs || m_question.first ? 0 : 1;
    // A table without rows gives the range 0 to 1. On a logarithmic axis, which has no 0, a range
    // that begins at 0 people begins at 1 instead.
    frame.xLow = m_xs.empty() ? 0 : m_xs.front();
    frame.xHigh = m_xs.empty() ? 1 : m_xs.back();
    if (logAxis)
        frame.xLow = std::max(frame.xLow, 1.0);
    // Leaves m_lines empty and puts the last drawing's lines in the frame; line() moves them back
    // one by one as they are asked for.
    m_lines.swap(frame.kept);
    return frame;
}

// Returns the series of that name, reused from the last drawing or newly made, and records it in
// m_lines. Names must differ within one drawing: a second request would no longer find the first
// series in kept and would replace its pointer. A name that contains a figure, such as a median,
// gives a new series when the figure changes.
QLineSeries *BirthdayChart::line(Frame &frame, const QString &name, const QPen &pen)
{
    QLineSeries *series = nullptr;
    if (const auto found = frame.kept.find(name); found != frame.kept.end()) {
        series = found->second;
        frame.kept.erase(found);
    } else {
        series = new QLineSeries;
        series->setName(name);
        // The chart takes ownership of the series. It has to be added before the axes are
        // attached, because Qt attaches an axis only to a series that is already in the same
        // chart.
        addSeries(series);
        series->attachAxis(frame.xAxis);
        series->attachAxis(frame.yAxis);
    }
    if (series->pen() != pen)
        series->setPen(pen);
    m_lines[name] = series;
    return series;
}

// Column 0 holds the group sizes, so the curves start at 1. A model's own column must come before
// its approximations, which look up the colour it stored under role.model.
void BirthdayChart::drawColumns(Frame &frame, const calculator::Table &table)
{
    const bool dark = isDark(m_palette);
    std::size_t model = 0;
    // Each model's colour, which its approximations take too.
    std::map<std::size_t, QColor> colours;
    for (std::size_t column = 1; column < table.header.size(); ++column) {
        const std::string &name = table.header[column];
        const calculator::Table::Role role = table.roles[column];
        // Errors have a chart of their own.
        if (role.kind == calculator::Table::Kind::Error)
            continue;
        const bool approximation = role.kind == calculator::Table::Kind::Approximation;
        Curve curve = curveOf(table, column, m_xs, frame.logAxis);
        if (m_logValues) {
            // A logarithmic axis has no 0: the values above it, from the smallest.
            curve.points.removeIf([](const QPointF &point) { return point.y() <= 0; });
            // Starts at 1, so only values below 1 lower it. Points at or below 0 are gone by now,
            // which keeps the logarithm in setRanges finite.
            for (const QPointF &point : curve.points)
                frame.smallest = std::min(frame.smallest, point.y());
        }
        frame.highest = std::max(frame.highest, curve.highest);
        frame.lowest = std::min(frame.lowest, curve.lowest);
        QPen pen(approximation ? colours[role.model] : lineColour(model, dark));
        pen.setWidthF(approximation ? 1.5 : 2.0);
        if (approximation)
            pen.setStyle(formulaStyle(table.roles, column));
        else
            pen.setStyle(lineStyle(model)), colours[role.model] = frame.colours[name] = pen.color();
        // Approximations do not advance the count: for the columns exact, approximation, exact,
        // the two exact ones take colours 0 and 1 and the approximation repeats colour 0.
        model += approximation ? 0 : 1;
        setPoints(line(frame, QString::fromStdString(name), pen), curve.points);
    }
}

// Draws the horizontal target line and a dot for each model where its group reaches it. Without a
// target or target rows, or for an expected number, no marker is taken over and those from the
// last drawing are deleted at the end.
void BirthdayChart::drawTargets(Frame &frame)
{
    // The markers stay, a dot a model, moved to the new group sizes.
    std::map<std::string, QScatterSeries *> markers;
    std::map<std::string, QScatterSeries *> keptMarkers;
    keptMarkers.swap(m_markers);
    std::vector<TargetLabelsItem::Label> &labels = frame.labels;
    const double xLow = frame.xLow;
    const double xHigh = frame.xHigh;
    if (!m_question.pairs && m_question.target && !m_targets.rows.empty()) {
        const double target = *m_question.target;
        QPen pen(m_palette.color(QPalette::Text));
        pen.setStyle(Qt::DotLine);
        setPoints(line(frame,
                       tr("target %1").arg(localDecimal(m_question.targetText.toStdString())), pen),
                  {{xLow, target}, {xHigh, target}});
        // Each model's group is a dot on the target line with its label, "365: 23", one label
        // for the years whose groups are the same ("365, quarter: 23"); the labels' item places
        // them clear of each other.
        std::map<std::string, std::size_t> labelOf; // a group within the range: its label
        for (std::size_t r = 0; r < m_targets.rows.size(); ++r) {
            const auto &row = m_targets.rows[r];
            // Both cells are dereferenced unchecked, so each target row must hold a model and a
            // group. The text is what labels show; the figure in the same row and column gives the
            // position.
            const std::string modelName = *row[0];
            const std::string people = *row[1];
            frame.description << tr("%1: %2 people reach %3.")
                                     .arg(QString::fromStdString(modelName),
                                          QString::fromStdString(people),
                                          localDecimal(m_question.targetText.toStdString()));
            // A group beyond the range is marked at the chart's edge, its label pointing on.
            const double group = m_targets.figures[r][1];
            // For a range of 1 to 100 and a group of 253, the dot sits at 100 and the label reads
            // "365: 253 →"; a group below the range gets its arrow in front.
            const double n = std::clamp(group, xLow, xHigh);
            const auto pointing = [&](const QString &text) {
                return group > xHigh ? text + QStringLiteral(" →")
                    : group < xLow   ? QStringLiteral("← ") + text
                                     : text;
            };
            const bool within = group >= xLow && group <= xHigh;
            // Only groups within the range share a label. Those clamped to an edge are never
            // entered in labelOf, so each keeps a label of its own.
            const auto same = within ? labelOf.find(people) : labelOf.end();
            if (same != labelOf.end()) {
                // The years before it named in its label.
                QString &text = labels[same->second].text;
                // Inserted before the last ": ", so that a colon inside a model's name does not
                // split it: "365: 23" becomes "365, quarter: 23".
                text.insert(text.lastIndexOf(QLatin1String(": ")),
                            QLatin1String(", ") + QString::fromStdString(modelName));
            } else {
                if (within)
                    labelOf[people] = labels.size();
                // The second text holds the people without the model, so it stays right when more
                // models are later merged into the first.
                labels.push_back({pointing(QString::fromStdString(modelName + ": " + people)),
                                  {n, target},
                                  pointing(QString::fromStdString(people))});
            }
            // dot refers to the slot in the map, so assigning it is what records the marker for
            // the next drawing. Taking a reused marker out of keptMarkers saves it from the
            // deletion below.
            QScatterSeries *&dot = markers[modelName];
            if (const auto found = keptMarkers.find(modelName); found != keptMarkers.end()) {
                dot = found->second;
                keptMarkers.erase(found);
            } else {
                dot = new QScatterSeries;
                dot->setName(tr("%1 reaches the target").arg(QString::fromStdString(modelName)));
                dot->setMarkerSize(9);
                addSeries(dot);
                dot->attachAxis(frame.xAxis);
                dot->attachAxis(frame.yAxis);
                dot->setProperty(LegendItem::kLeftOut, true);
            }
            dot->setColor(frame.colours[modelName]);
            dot->setBorderColor(m_palette.color(QPalette::Base));
            setPoints(dot, {{n, target}});
        }
    }
    for (const auto &[name, dot] : keptMarkers)
        removeSeries(dot), delete dot;
    m_markers = std::move(markers);
}

// Marks each model's quantile with a dotted upright line and its mean with a dashed one. A figure
// outside the range gets no line, unlike a target's group, which is clamped to the edge, but its
// sentence still goes into the description.
void BirthdayChart::drawFirstMarks(Frame &frame)
{
    // Drawn after the curves and the rooms, so that each line reaches the top of what is drawn.
    const double top = frame.highest > 0 ? frame.highest : 1;
    // An exact comparison works because 0.5 has an exact binary form; a question without a target
    // compares as false.
    const bool median = m_question.target == 0.5;
    for (std::size_t r = 0; r < m_targets.rows.size(); ++r) {
        const std::string model = *m_targets.rows[r][0];
        const QString people = QString::fromStdString(*m_targets.rows[r][1]);
        const double group = m_targets.figures[r][1];
        const QString name = median
            ? tr("%1 median: %2").arg(QString::fromStdString(model), people)
            : tr("%1 quantile %2: %3")
                  .arg(QString::fromStdString(model),
                       localDecimal(m_question.targetText.toStdString()), people);
        QPen pen(frame.colours[model]);
        pen.setStyle(Qt::DotLine);
        pen.setWidthF(1.5);
        if (group >= frame.xLow && group <= frame.xHigh)
            setPoints(line(frame, name, pen), {{group, 0}, {group, top}});
        frame.description << (median ? tr("In %1, the first match comes by person %2 in half "
                                          "the rooms.")
                                           .arg(QString::fromStdString(model), people)
                                     : tr("In %1, the first match comes by person %2 with a "
                                          "chance of %3.")
                                           .arg(QString::fromStdString(model), people,
                                                localDecimal(m_question.targetText.toStdString())));
    }
    for (const auto &[model, mean] : m_question.means) {
        const QString name =
            tr("%1 mean: %2").arg(QString::fromStdString(model), localFixed(mean, 2));
        QPen pen(frame.colours[model]);
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(1.5);
        if (mean >= frame.xLow && mean <= frame.xHigh)
            setPoints(line(frame, name, pen), {{mean, 0}, {mean, top}});
        frame.description << tr("In %1, the first match comes with person %2 on average.")
                                 .arg(QString::fromStdString(model), localFixed(mean, 2));
    }
}

// The marker is created with the first rooms and then kept; if the rooms are cleared it stays in
// the chart without points.
void BirthdayChart::drawFilledRooms(Frame &frame)
{
    if (!m_filledRooms.empty() && !m_filledMarker) {
        m_filledMarker = new QScatterSeries;
        m_filledMarker->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        m_filledMarker->setMarkerSize(6);
        addSeries(m_filledMarker);
        m_filledMarker->attachAxis(frame.xAxis);
        m_filledMarker->attachAxis(frame.yAxis);
    }
    if (!m_filledMarker)
        return;
    // Rooms that took 23, 30, 23 and 41 people give a share of 0.5 at 23 and 0.25 at 30 and at 41.
    // The division is by the number of rooms, and without rooms the loop does not run.
    std::map<std::size_t, std::size_t> tally;
    for (const std::size_t people : m_filledRooms)
        ++tally[people];
    QList<QPointF> points;
    for (const auto &[people, rooms] : tally) {
        const double share = double(rooms) / double(m_filledRooms.size());
        if (m_logValues && share <= 0)
            continue;
        points.append({double(people), share});
        frame.highest = std::max(frame.highest, share);
    }
    // Set on each drawing, because the name carries the number of rooms.
    m_filledMarker->setName(tr("filled rooms (%1), the share that took n people")
                                .arg(localCount(double(m_filledRooms.size()))));
    QColor faint = m_palette.color(QPalette::Text);
    faint.setAlphaF(0.7f);
    m_filledMarker->setColor(faint);
    m_filledMarker->setBorderColor(faint);
    setPoints(m_filledMarker, points);
    // Set each time, not just at creation, because the marker outlives the points it shows.
    m_filledMarker->setProperty(LegendItem::kLeftOut, points.isEmpty());
    if (!m_filledRooms.empty())
        frame.description << tr("%n room(s) were filled to their first match.", nullptr,
                                int(m_filledRooms.size()));
}

// The marker is created once there is a room and afterwards only loses its points, which is why
// draw() checks for points as well as for the marker before it adds the obstacle.
void BirthdayChart::drawRoom(Frame &frame)
{
    if (m_room && !m_roomMarker) {
        m_roomMarker = new QScatterSeries;
        m_roomMarker->setName(tr("your room"));
        m_roomMarker->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        m_roomMarker->setMarkerSize(10);
        m_roomMarker->setPointLabelsVisible(true);
        m_roomMarker->setPointLabelsFormat(tr("your room: @xPoint"));
        m_roomMarker->setPointLabelsClipping(false);
        addSeries(m_roomMarker);
        m_roomMarker->attachAxis(frame.xAxis);
        m_roomMarker->attachAxis(frame.yAxis);
    }
    if (!m_roomMarker)
        return;
    m_roomMarker->setColor(m_palette.color(QPalette::Text));
    m_roomMarker->setPointLabelsColor(m_palette.color(QPalette::Text));
    // A room outside the drawn range gets neither a point nor a sentence; the range is not widened
    // for it.
    const bool shown = m_room && m_room->x() >= frame.xLow && m_room->x() <= frame.xHigh;
    setPoints(m_roomMarker, shown ? QList<QPointF> {*m_room} : QList<QPointF> {});
    if (shown)
        frame.description << tr("Your room of %1 people has a chance of %2.")
                                 .arg(localCount(m_room->x()),
                                      localDecimal(
                                          QString::number(m_room->y(), 'g', 6).toStdString()));
}

void BirthdayChart::drawSimulated(Frame &frame)
{
    if (!m_simulated.empty() && !m_simulatedMarker) {
        m_simulatedMarker = new QScatterSeries;
        m_simulatedMarker->setName(m_question.pairs ? tr("simulated rooms (mean, 95 %)")
                                                    : tr("simulated rooms (share, 95 %)"));
        m_simulatedMarker->setMarkerSize(5);
        addSeries(m_simulatedMarker);
        m_simulatedMarker->attachAxis(frame.xAxis);
        m_simulatedMarker->attachAxis(frame.yAxis);
    }
    if (!m_simulatedMarker)
        return;
    // Hollow, so that the curve shows through.
    QColor faint = m_palette.color(QPalette::Text);
    faint.setAlphaF(0.7f);
    m_simulatedMarker->setColor(Qt::transparent);
    m_simulatedMarker->setBorderColor(faint);
    QList<QPointF> points;
    for (const simulation::SimulatedSize &point : m_simulated) {
        // Rooms of a size measure whether the event came in them, not the person it came with.
        if ((m_logValues && point.mean <= 0) || m_question.first)
            continue;
        points.append({point.people, point.mean});
        // Uses the upper end of the interval rather than the mean, so that the interval's bar fits
        // under the top of the axis as well.
        frame.highest = std::max(frame.highest, point.high);
    }
    setPoints(m_simulatedMarker, points);
    m_simulatedMarker->setProperty(LegendItem::kLeftOut, points.isEmpty());
    if (!m_simulated.empty())
        frame.description << tr("Rooms were run for %1 group sizes.").arg(m_simulated.size());
}

// The logarithmic axis starts at the power of ten at or below the smallest value: for 0.003, log10
// is about -2.5, rounded down to -3, so it starts at 0.001. Where the extremes coincide, the top
// is moved up, tenfold or by 1, so that the range is never empty: values that are all 0 get an
// axis from 0 to 1.
void BirthdayChart::setRanges(const Frame &frame)
{
    setGroupSizes(frame.xAxis, frame.xLow, frame.xHigh);
    if (m_logValues)
        frame.yAxis->setRange(std::pow(10, std::floor(std::log10(frame.smallest))),
                              frame.highest > frame.smallest ? frame.highest : frame.smallest * 10);
    else
        frame.yAxis->setRange(frame.lowest,
                              frame.highest > frame.lowest ? frame.highest : frame.lowest + 1);
    const QString yTitle = m_question.pairs ? tr("expected number that share") : tr("probability");
    if (frame.yAxis->titleText() != yTitle)
        frame.yAxis->setTitleText(yTitle);
}

// Runs after each drawing and whenever the plot area changes, and fits the ticks to the current
// size and font.
void BirthdayChart::thinTicks()
{
    const QRectF area = plotArea();
    for (QAbstractAxis *axis : axes()) {
        const QFontMetricsF metrics(axis->labelsFont());
        if (auto *linear = qobject_cast<QValueAxis *>(axis)) {
            // As many ticks as their labels have room for: a label's width and as much again
            // across, two lines of it down the side.
            if (axis->orientation() == Qt::Horizontal) {
                // The upper end stands for the widest label. If it is 24 pixels wide in a font 16
                // high, each tick needs 2 × 24 + 16 = 64 pixels, so a plot 640 wide has room for
                // 10.
                const QString widest = QString::number(linear->max(), 'f', 0);
                const double room = 2 * metrics.horizontalAdvance(widest) + metrics.height();
                setGroupSizes(linear, linear->min(), linear->max(), int(area.width() / room));
            } else {
                thinValueTicks(linear, int(area.height() / (2 * metrics.height())) + 1);
            }
            continue;
        }
        auto *log = qobject_cast<QLogValueAxis *>(axis);
        if (!log)
            continue;
        // Their own labels keep their room in the layout but are written by the ticks' item.
        if (axis->labelsColor() != Qt::transparent)
            axis->setLabelsColor(Qt::transparent);
        // Room for the widest label across, and for a label and its odds above it down the side.
        if (axis->orientation() == Qt::Horizontal)
            thinLogTicks(log, area.width(), 2 * metrics.horizontalAdvance(QStringLiteral("10¹⁸")));
        else
            thinLogTicks(log, area.height(), (m_question.pairs ? 2 : 2.5) * metrics.height());
    }
}

// Here rows is a height in pixels, rounded up because margins are whole numbers: with a usual
// bottom of 9 and a legend of 35.2, the bottom becomes 45. Setting margins moves the plot area,
// which calls this again; the comparison ends that loop once the margins fit.
void BirthdayChart::layOutLegend()
{
    // The chart's foot keeps the legend's rows, which the plot stands clear of.
    const int rows = int(std::ceil(m_legend->layOut()));
    QMargins wanted = m_usualMargins;
    wanted.setBottom(m_usualMargins.bottom() + rows);
    if (margins() != wanted)
        setMargins(wanted);
}

std::vector<std::pair<QString, QRectF>> BirthdayChart::legendEntries() const
{
    return m_legend->placed();
}

void BirthdayChart::fitTitles()
{
    // Qt Charts shortens an axis title that is longer than its side of the plot to "…"; such a
    // title is left out instead, the chart's own title above saying what is drawn.
    const QRectF area = plotArea();
    for (QAbstractAxis *axis : axes()) {
        // The title of the upright axis is turned on its side, so its length is held against the
        // plot's height.
        const double room = axis->orientation() == Qt::Horizontal ? area.width() : area.height();
        const bool fits =
            QFontMetricsF(axis->titleFont()).horizontalAdvance(axis->titleText()) <= room;
        if (axis->isTitleVisible() != fits)
            axis->setTitleVisible(fits);
    }
}

std::vector<std::pair<QString, QRectF>> BirthdayChart::logTicks() const
{
    return m_logTicks->placed();
}

// Hides the line when there is no such row or nothing drawn to place it by. The row indexes m_xs,
// which draw() filled with one size for each row of figures.
void BirthdayChart::showCursor(std::optional<std::size_t> row)
{
    if (!m_values || !row || *row >= m_values->rows.size() || series().isEmpty()) {
        m_cursorLine->hide();
        return;
    }
    QAbstractSeries *first = series().front();
    const QRectF area = plotArea();
    // Qt maps a point through a series' axes, and the first series will do. Only the x of the
    // result is used, so the 0 passed for y has no effect.
    const double x = mapToPosition(QPointF(m_xs[*row], 0), first).x();
    // Half a pixel of tolerance keeps the first and last rows, which lie right on the plot's
    // edges, from being lost to rounding.
    if (x < area.left() - 0.5 || x > area.right() + 0.5) {
        m_cursorLine->hide();
        return;
    }
    m_cursorLine->setLine(x, area.top(), x, area.bottom());
    QPen pen(m_palette.color(QPalette::Text));
    pen.setStyle(Qt::DashDotLine);
    m_cursorLine->setPen(pen);
    m_cursorLine->show();
}

// Returns an empty text without rows, a hint on how to point when no row is chosen, and otherwise
// the row's exact columns; approximations and errors are left out.
QString BirthdayChart::cursorText(std::optional<std::size_t> row) const
{
    static const calculator::Table none;
    const calculator::Table &table = m_values ? *m_values : none;
    if (!row || *row >= table.rows.size() || series().isEmpty()) {
        return table.rows.empty() ? QString()
                                  : tr("Point at the chart, or press Left and Right in it, to "
                                       "read the exact values.");
    }
    QStringList values;
    for (std::size_t column = 1; column < table.header.size(); ++column) {
        if (table.roles[column].kind != calculator::Table::Kind::Exact)
            continue;
        // Both parts go in with a single arg() call, so a percent sign and digit inside a model's
        // name are not taken for a placeholder.
        QString value = QStringLiteral("%1 %2").arg(
            QString::fromStdString(table.header[column]),
            table.rows[*row][column] ? localDecimal(*table.rows[*row][column]) : tr("n/a"));
        // On a logarithmic axis of tiny chances, the chance as odds too: "1 in 3.4e+12".
        if (const double figure = table.figures[*row][column];
            m_logValues && !m_question.pairs && figure > 0 && figure < 1) {
            // The bounds on figure rule out dividing by 0 and odds for a certainty. A chance of
            // 0.25 gives 4.0, with a decimal because it is below 10, and 0.004 gives 250; from a
            // million on, three significant digits are shown.
            const double odds = 1 / figure;
            value += QLatin1Char(' ') +
                tr("(1 in %1)")
                    .arg(odds < 1e6 ? QLocale().toString(odds, 'f', odds < 10 ? 1 : 0)
                                    : QLocale().toString(odds, 'g', 3));
        }
        values << value;
    }
    return tr("%1 people: %2")
        .arg(QString::fromStdString(*table.rows[*row].front()), values.join(figureSeparator()));
}

// Takes a position in the chart's coordinates and returns the row whose group size is nearest,
// measured in people and not in pixels, even on a logarithmic axis.
std::optional<std::size_t> BirthdayChart::rowNearest(double x)
{
    if (m_xs.empty() || series().isEmpty())
        return std::nullopt;
    const QPointF value = mapToValue(QPointF(x, plotArea().center().y()), series().front());
    const auto after = std::lower_bound(m_xs.begin(), m_xs.end(), value.x());
    std::size_t row = std::size_t(after - m_xs.begin());
    // With sizes 10, 20 and 30, the value 14 finds 20 first, but 10 is nearer (4 against 6), so
    // row 0 is returned; at 15 the tie goes to the larger size. Beyond 30 the last row is
    // returned, and the test for the end comes first so that after is not dereferenced there.
    if (row == m_xs.size() || (row > 0 && value.x() - m_xs[row - 1] < *after - value.x()))
        row = std::max<std::size_t>(row, 1) - 1;
    return row;
}

} // namespace explorer
