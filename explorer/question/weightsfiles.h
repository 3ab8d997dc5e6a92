#pragma once

// The weights files the explorer's questions name, read on a thread of their own so that the
// window never waits for a disk (or for a file that is not one) and kept once read: a question
// asks the files it names as the command line's parser would, and one not read yet is started
// and told as loading until it has been.

#include "options.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace explorer {

class WeightsFiles : public QObject
{
    Q_OBJECT

public:
    explicit WeightsFiles(QObject *parent = nullptr);
    ~WeightsFiles() override;

    // Returns a reader for the command line's parser that answers from what has been read, and
    // starts reading a file it has not, telling it as loading meanwhile.
    options::WeightsReader reader();
    // Returns whether path is being read.
    bool isLoading(const std::string &path) const;
    // Forgets what was read, so that each file is read again when it is next asked for.
    void forget();

signals:
    // A file has been read, or has failed to be; a question that named it may now be answered.
    void loaded();

private:
    struct Read
    {
        std::shared_ptr<const std::string> text; // shared with the settings read from it
        std::string error;
    };

    void load(const std::string &path);

    std::map<std::string, Read> m_read;
    std::set<std::string> m_loading;
    std::vector<std::thread> m_threads;
};

} // namespace explorer
