#pragma once

// The explorer's form: the question's fields, the years and the weights file, each field taking
// what is typed as it is typed. It says what it asks as a Question, the texts the user wrote,
// and shows a question's faults at their fields; judging the texts is the question's reader's.

#include "question.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace Ui {
class QuestionForm;
}

namespace explorer {

class QuestionForm : public QWidget
{
    Q_OBJECT

public:
    explicit QuestionForm(QWidget *parent = nullptr);
    ~QuestionForm() override;

    // Returns what the fields ask: their texts without the blanks around them, the target with
    // a point for the locale's decimal separator.
    Question question() const;
    // Returns the weights file chosen, or an empty path.
    const QString &weightsPath() const { return m_weightsPath; }
    // Sets every field to question, without telling changed().
    void setQuestion(const Question &question);
    // Marks the fields of faults, each with its message, and no other: both ends of the range
    // for the group sizes.
    void showFaults(const std::vector<std::pair<Field, QString>> &faults);
    // Returns the name of field as its label says it, without its shortcut's mark.
    QString nameOf(Field field) const;
    // Sets the range of group sizes from first to last, telling changed() once.
    void setRange(const QString &first, const QString &last);
    // Sets every field to its default, and tells changed().
    void reset();

signals:
    // A field has been changed by the user (or by setRange() or reset()).
    void changed();
    // A weights file has just been chosen, which may have changed since it was last read;
    // changed() follows.
    void weightsFileChosen();

private:
    void chooseFile();
    void showWeightsPath();
    void tellChanged();

    std::unique_ptr<Ui::QuestionForm> m_ui;
    QString m_weightsPath;
    std::vector<std::string> m_modelOrder; // the years' order the question was given in
    bool m_exact = false; // fractions, as --exact asks; no field sets it
    bool m_setting = false; // the fields are being set, not changed by the user
};

} // namespace explorer
