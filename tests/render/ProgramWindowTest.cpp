// The program itself in a window on a virtual X server. A window's video start
// reaches libraries that keep allocations to the end of the process (libdbus);
// the sanitizer build's program knows them, so a run by hand, without the
// tests' LSAN_OPTIONS suppressions, still ends with exit 0.
#include "tests/render/XvfbWindow.h"

#include "tests/support/PinnedRun.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
    using ProgramWindow = rendertest::XvfbWindow<24>;

    // An environment variable unset for the scope of one run, then put back.
    class UnsetForScope
    {
    public:
        explicit UnsetForScope(const char* name) : m_name(name)
        {
            if (const char* value = std::getenv(name))
                m_value = value;
            unsetenv(name);
        }
        ~UnsetForScope()
        {
            if (m_value)
                setenv(m_name, m_value->c_str(), 1);
        }
        UnsetForScope(const UnsetForScope&) = delete;
        UnsetForScope& operator=(const UnsetForScope&) = delete;

    private:
        const char* m_name;
        std::optional<std::string> m_value;
    };
}

TEST_F(ProgramWindow, AClosedWindowExitsZeroWithoutTheTestsLeakSuppressions)
{
    const std::string program = std::string(LOTTERY_BINARY_DIR) + "/lottery-client";
    RunResult r;
    {
        UnsetForScope suppressions("LSAN_OPTIONS");
        r = RunPinned(program, "--room-kind 2 --seconds 2 --report-books");
    }
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("LeakSanitizer"), std::string::npos) << r.output;
    // The built-in suppressions are used quietly: no table of them at exit.
    EXPECT_EQ(r.output.find("Suppressions used"), std::string::npos) << r.output;
    // The run went its whole way: the books are told at its end.
    EXPECT_NE(r.output.find("books: "), std::string::npos) << r.output;
}
