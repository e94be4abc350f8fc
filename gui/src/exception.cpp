/*
 * Carries an error message together with the place it was raised. All fields are set at
 * construction, and the string getters return references into the object, so they last only as
 * long as the exception.
 */
#include "gui/src/exception.h"

namespace gui
{
    Exception::Exception() : mFunction("?"), mMessage(""), mFilename("?"), mLine(0) {}

    Exception::Exception(const std::string& message)
        : mFunction("?"), mMessage(message), mFilename("?"), mLine(0)
    {
    }

    Exception::Exception(const std::string& message, const std::string& function,
                         const std::string& filename, unsigned int line)
        : mFunction(function), mMessage(message), mFilename(filename), mLine(line)
    {
    }

    const std::string& Exception::getFunction() const { return mFunction; }
    const std::string& Exception::getMessage() const { return mMessage; }
    const std::string& Exception::getFilename() const { return mFilename; }
    unsigned int Exception::getLine() const { return mLine; }
}
