// What the program says when a toolkit exception reaches main: the message, the
// function, the source file and the line.
#pragma once

#include <string>

namespace gui {
class Exception;
}

class FatalReport {
public:
    static std::string Describe(const gui::Exception& e);
};
