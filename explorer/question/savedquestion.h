#pragma once

// The question the explorer keeps from one run to the next, in the group "question" of its
// settings. Each key is listed once, for writing and for reading alike.

#include "question.h"

class QSettings;

namespace explorer {

// Returns the question kept in settings; the default question where none is kept, and a key's
// default value where the key is missing.
Question readSavedQuestion(QSettings &settings);

// Keeps question in settings. Only the keys whose values differ are written: writing the file
// syncs it to disk twice (its lock and itself), and a close mostly leaves the question as it was.
void writeSavedQuestion(QSettings &settings, const Question &question);

} // namespace explorer
