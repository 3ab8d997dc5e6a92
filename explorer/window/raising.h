#pragma once

// One explorer window a user, for the starts that ask no question of their own: a later start
// asks the window open to come to the front, and ends.

#include <QLocalServer>
#include <QString>

#include <memory>

class QWidget;

namespace explorer {

// Returns the name of the user's explorer socket, in the user's own runtime folder.
QString raisingSocket();
// Asks the user's running explorer, if there is one, to raise its window; returns whether it
// was asked.
bool raiseRunningExplorer(const QString &socket = raisingSocket());
// Raises window whenever a later start asks, for as long as the server returned lives.
std::unique_ptr<QLocalServer> listenForRaising(QWidget *window,
                                               const QString &socket = raisingSocket());

} // namespace explorer
