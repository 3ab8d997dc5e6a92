#pragma once

// How a field of the explorer shows that what it holds is wrong: a red frame, the fault as its
// tooltip and as its accessible description, read by a screen reader with the field's name.

#include <QString>

class QWidget;

namespace explorer {

// Marks field as holding fault, or, where fault is empty, as holding nothing wrong: its usual
// frame and tooltip back.
void markField(QWidget *field, const QString &fault);

// Returns whether field is marked.
bool isMarked(const QWidget *field);

} // namespace explorer
