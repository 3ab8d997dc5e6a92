/*
 * Moves a Question into and out of the form's widgets as plain text, and marks the widgets whose
 * texts were found faulty. Signals from the widgets pass through tellChanged(), which m_setting
 * silences while the form fills its own fields, so that a listener is not told of a half-set
 * question. The order of the years, the weights path and the exact flag have no input widget to
 * hold them: they live in members that setQuestion() fills and question() hands back, so they
 * survive a round trip through the form.
 */
#include "questionform.h"
#include "ui_questionform.h"

#include "fieldmark.h"
#include "localfigures.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace explorer {

namespace {

// A paste longer than any value is cut short.
constexpr int kLongestValue = 100;
// The days field holds a whole comma-separated list, so it gets more room than a single value.
constexpr int kLongestDays = 1000;

} // namespace

QuestionForm::QuestionForm(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::QuestionForm>())
{
    m_ui->setupUi(this);
    // The fields take what is typed as it is typed: what it means is the option parser's to
    // judge, at the field, so that "1.5" is refused rather than read as 15.
    for (QLineEdit *edit : {m_ui->atLeastEdit, m_ui->withinEdit, m_ui->firstEdit, m_ui->lastEdit,
                            m_ui->targetEdit, m_ui->daysEdit}) {
        // The limit cuts text set by setText() as well as a paste.
        edit->setMaxLength(edit == m_ui->daysEdit ? kLongestDays : kLongestValue);
        // textChanged comes for setText() too, not just for typing, which is why m_setting is
        // needed.
        connect(edit, &QLineEdit::textChanged, this, &QuestionForm::tellChanged);
    }
    m_ui->atLeastEdit->setToolTip(tr("K or more share a day: 2 to 1000000"));
    m_ui->withinEdit->setToolTip(tr("Birthdays at most W days apart count as shared: 0 to 10^18"));
    m_ui->firstEdit->setToolTip(tr("The smallest group size: 0 to 10^18, as 100 or 10^6"));
    m_ui->lastEdit->setToolTip(tr("The largest group size: 0 to 10^18, as 100 or 10^6"));
    m_ui->targetEdit->setToolTip(
        tr("The probability to reach: 0 < P < 1, as %1 or 1/3").arg(localDecimal("0.5")));
    m_ui->daysEdit->setToolTip(tr("More years of equally likely days, comma-separated: N, A^L (an "
                                  "alphabet to a length) or N!, 1 to 2^256"));
    connect(m_ui->digitsBox, &QSpinBox::valueChanged, this, &QuestionForm::tellChanged);
    // Each item keeps the question's word, as the options take it, in any language it shows in.
    const char *const questionWords[] = {"any", "given", "everyone", "pairs", "first"};
    // The box's items must stand in the order of questionWords and number five at most: the loop
    // runs to the box's count, and a sixth item would read past the array.
    for (int item = 0; item < m_ui->questionBox->count(); ++item)
        m_ui->questionBox->setItemData(item, QString::fromLatin1(questionWords[item]));
    connect(m_ui->questionBox, &QComboBox::currentIndexChanged, this, &QuestionForm::tellChanged);
    for (QCheckBox *box : {m_ui->model365, m_ui->modelQuarter, m_ui->modelGregorian,
                           m_ui->modelUsBirths, m_ui->approximationsBox})
        connect(box, &QCheckBox::toggled, this, &QuestionForm::tellChanged);
    connect(m_ui->weightsButton, &QPushButton::clicked, this, &QuestionForm::chooseFile);
    connect(m_ui->noWeightsButton, &QPushButton::clicked, this, [this] {
        m_weightsPath.clear();
        showWeightsPath();
        tellChanged();
    });
}

// Defined here because the unique_ptr needs the complete Ui::QuestionForm to delete it, and the
// header only declares that class.
QuestionForm::~QuestionForm() = default;

void QuestionForm::tellChanged()
{
    if (!m_setting)
        emit changed();
}

Question QuestionForm::question() const
{
    Question question;
    question.question = m_ui->questionBox->currentData().toString().toStdString();
    // Blanks around a value mean nothing; within it they are the parser's to refuse.
    question.atLeast = m_ui->atLeastEdit->text().trimmed().toStdString();
    question.within = m_ui->withinEdit->text().trimmed().toStdString();
    question.firstPeople = m_ui->firstEdit->text().trimmed().toStdString();
    question.lastPeople = m_ui->lastEdit->text().trimmed().toStdString();
    // Whatever years a new Question starts with are dropped, so that only the ticked boxes count.
    question.namedModels.clear();
    const std::pair<QCheckBox *, const char *> boxes[] = {{m_ui->model365, "365"},
                                                          {m_ui->modelQuarter, "quarter"},
                                                          {m_ui->modelGregorian, "gregorian"},
                                                          {m_ui->modelUsBirths, "us-births"}};
    for (const auto &[box, name] : boxes) {
        if (box->isChecked())
            question.namedModels.push_back(name);
    }
    // Empty entries are kept for the parser to judge: " 400 ,,500" becomes "400,,500". An empty
    // field stays empty, which asks for no extra days.
    QStringList days = m_ui->daysEdit->text().split(QLatin1Char(','));
    for (QString &entry : days)
        entry = entry.trimmed();
    question.days = days.join(QLatin1Char(',')).toStdString();
    // The boxes are read in a fixed order, and this list restores the one the question came with:
    // given "gregorian,365", the boxes yield 365 then gregorian, and modelList() puts gregorian
    // first again. A year ticked since is not in the list and sorts last.
    question.order = m_modelOrder;
    question.weightsPath = m_weightsPath.toStdString();
    // The target may be written with the locale's decimal separator as well as with a point.
    QString target = m_ui->targetEdit->text().trimmed();
    // Where the decimal mark is a comma, "0,5" becomes "0.5"; a target typed with a point passes
    // unchanged.
    if (const QString point = locale().decimalPoint(); point != QLatin1String("."))
        target.replace(point, QLatin1String("."));
    question.target = target.toStdString();
    question.digits = std::to_string(m_ui->digitsBox->value());
    question.exact = m_exact;
    question.approximations = m_ui->approximationsBox->isChecked();
    return question;
}

void QuestionForm::setQuestion(const Question &question)
{
    // Each setter below can signal a change at once, while the later fields still hold the
    // previous question.
    m_setting = true;
    const int index = m_ui->questionBox->findData(QString::fromStdString(question.question));
    // findData() returns -1 for a word the box does not hold; the first item is then chosen.
    m_ui->questionBox->setCurrentIndex(std::max(index, 0));
    m_ui->atLeastEdit->setText(QString::fromStdString(question.atLeast));
    m_ui->withinEdit->setText(QString::fromStdString(question.within));
    m_ui->firstEdit->setText(QString::fromStdString(question.firstPeople));
    m_ui->lastEdit->setText(QString::fromStdString(question.lastPeople));
    m_ui->targetEdit->setText(QString::fromStdString(question.target));
    // Text that is no number turns into 0, and the box brings any value into its own range.
    m_ui->digitsBox->setValue(QString::fromStdString(question.digits).toInt());
    const auto chosen = [&](const char *name) {
        return std::find(question.namedModels.begin(), question.namedModels.end(), name) !=
            question.namedModels.end();
    };
    m_ui->model365->setChecked(chosen("365"));
    m_ui->modelQuarter->setChecked(chosen("quarter"));
    m_ui->modelGregorian->setChecked(chosen("gregorian"));
    m_ui->modelUsBirths->setChecked(chosen("us-births"));
    m_ui->daysEdit->setText(QString::fromStdString(question.days));
    m_modelOrder = question.order;
    m_weightsPath = QString::fromStdString(question.weightsPath);
    showWeightsPath();
    m_ui->approximationsBox->setChecked(question.approximations);
    // requestsFor() does not read the digits of an exact question, so their box is disabled.
    m_ui->digitsBox->setEnabled(!question.exact);
    m_exact = question.exact;
    m_setting = false;
}

void QuestionForm::reset()
{
    setQuestion(Question {});
    // setQuestion() is silent, so the one signal is sent here, once all fields are set.
    emit changed();
}

void QuestionForm::setRange(const QString &first, const QString &last)
{
    // Both ends change before anyone is told: moving 1 to 100 up to 200 to 300 would otherwise
    // pass through 200 to 100, a backwards range.
    m_setting = true;
    m_ui->firstEdit->setText(first);
    m_ui->lastEdit->setText(last);
    m_setting = false;
    emit changed();
}

void QuestionForm::showFaults(const std::vector<std::pair<Field, QString>> &faults)
{
    // Each widget with the fields whose faults it shows: the range's last end shows the range's
    // and its own.
    const std::pair<QWidget *, std::vector<Field>> widgets[] = {
        {m_ui->questionBox, {Field::Question}},
        {m_ui->atLeastEdit, {Field::AtLeast}},
        {m_ui->withinEdit, {Field::Within}},
        {m_ui->firstEdit, {Field::People}},
        {m_ui->lastEdit, {Field::People, Field::LastPeople}},
        {m_ui->daysEdit, {Field::Days}},
        {m_ui->targetEdit, {Field::Target}},
        {m_ui->digitsBox, {Field::Digits}},
        {m_ui->modelsGroup, {Field::Models}},
        {m_ui->weightsButton, {Field::Weights}},
    };
    for (const auto &entry : widgets) {
        const std::vector<Field> &fields = entry.second;
        // Of several faults for one widget, the earliest in faults is shown. A fault whose field
        // is in no entry, such as Field::None, marks nothing.
        const auto fault = std::find_if(faults.begin(), faults.end(), [&](const auto &f) {
            return std::find(fields.begin(), fields.end(), f.first) != fields.end();
        });
        // Widgets without a fault get an empty text, which clears the mark an earlier call left.
        markField(entry.first, fault != faults.end() ? fault->second : QString());
    }
}

QString QuestionForm::nameOf(Field field) const
{
    const std::pair<Field, QString> names[] = {
        {Field::Question, m_ui->questionLabel->text()},
        {Field::AtLeast, m_ui->atLeastLabel->text()},
        {Field::Within, m_ui->withinLabel->text()},
        {Field::People, m_ui->firstLabel->text()},
        {Field::Target, m_ui->targetLabel->text()},
        {Field::Digits, m_ui->digitsLabel->text()},
        {Field::Days, m_ui->daysLabel->text()},
        {Field::Models, m_ui->modelsGroup->title()},
        {Field::Weights, m_ui->weightsButton->text()},
    };
    for (const auto &[its, name] : names) {
        if (its == field) {
            QString shown = name;
            // A label "&Days:" gives "Days".
            return shown.remove(QLatin1Char('&')).remove(QLatin1Char(':'));
        }
    }
    // LastPeople and None have no entry above and give an empty name.
    return {};
}

void QuestionForm::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open a Weights File"), QFileInfo(m_weightsPath).path(),
        tr("Birth counts (*.csv *.txt);;All files (*)"));
    // A cancelled dialog returns an empty path; the file chosen before stays.
    if (path.isEmpty())
        return;
    m_weightsPath = path;
    showWeightsPath();
    // Sent even if the same path is picked again, and ahead of changed(), so that a listener knows
    // of the new choice before it takes up the question.
    emit weightsFileChosen();
    emit changed();
}

void QuestionForm::showWeightsPath()
{
    m_ui->weightsLabel->setText(m_weightsPath.isEmpty() ? tr("No weights file")
                                                        : QFileInfo(m_weightsPath).fileName());
    // The label shows the file's name alone; the tooltip tells files of the same name apart by
    // their full path.
    m_ui->weightsLabel->setToolTip(m_weightsPath);
}

} // namespace explorer
