#pragma once

// A file of weights of days, read whole as the options' parser reads it, and the reader a
// program hands the parser to read them its own way.

#include <functional>
#include <memory>
#include <string>

namespace options {

// Returns the text of the weights file at path, or nullptr after setting error to the message
// that says why, with %1 where the file's name goes ("%1 is a folder, not a file of counts").
using WeightsReader =
    std::function<std::shared_ptr<const std::string>(const std::string &path, std::string &error)>;

// Reads a weights file as the command line does: a regular file of up to 4 MiB, opened without
// blocking, so that a named pipe or a device is refused at once.
std::shared_ptr<const std::string> readWeightsFile(const std::string &path, std::string &error);

} // namespace options
