/*
 * Formats a toolkit exception as three lines of text: message, function, then file:line.
 */
#include "platform/tablehost/FatalReport.h"

#include "gui/src/exception.h"

std::string FatalReport::Describe(const gui::Exception& e)
{
    return "gui::Exception: " + e.getMessage() + "\n  in " + e.getFunction() + "\n  at " + e.getFilename() + ":" +
           std::to_string(e.getLine());
}
