#pragma once

#include <string>

namespace gui
{
    // Thrown by value for misuse of the toolkit. The toolkit throws the
    // four-argument form with the qualified function name, the source file
    // (a fixed text such as "gui/src/widget") and the line.
    class Exception
    {
    public:
        Exception();
        explicit Exception(const std::string& message);
        Exception(const std::string& message, const std::string& function,
                  const std::string& filename, unsigned int line);

        const std::string& getFunction() const;
        const std::string& getMessage() const;
        const std::string& getFilename() const;
        unsigned int getLine() const;

    protected:
        std::string mFunction;
        std::string mMessage;
        std::string mFilename;
        unsigned int mLine;
    };
}
